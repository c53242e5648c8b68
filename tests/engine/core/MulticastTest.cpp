/*
 * Checks how long an event's handlers live: a handler goes when its subscription is reset,
 * replaced or destroyed, while a bound one stays with the event. The component pair and its two
 * factories serve the first test, where destroying a game object has to take the handler along;
 * the others use a bare event with lambdas. Each test raises the event and then reads a counter or
 * list that the handlers wrote.
 */
#include "engine/core/Multicast.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "support/WorldFixture.h"

namespace {

// An event source and a subscriber that counts what it hears through a `[this]` handler, as a
// game component does.
class Source : public eng::Component {
 public:
  eng::Multicast<int> changed;
};

class Listener : public eng::Component {
 public:
  void Listen(Source& source) {
    // The handler captures `this`, so it must not outlive the listener. Keeping the subscription
    // as a member ties the two: when the component is destroyed, so is the subscription, and that
    // unsubscribes.
    subscription = source.changed.Subscribe([this](int value) { heard.push_back(value); });
  }
  eng::Subscription subscription;
  std::vector<int> heard;
};

class Events : public test::WorldFixture {
 protected:
  Source& MakeSource() { return eng::GameObject::Create("source").AddComponent<Source>(); }
  Listener& MakeListener() { return eng::GameObject::Create("listener").AddComponent<Listener>(); }
};

TEST_F(Events, ASubscriberDestroyedBeforeTheEventFiresIsNotCalled) {
  Source& source = MakeSource();
  Listener& listener = MakeListener();
  listener.Listen(source);
  source.changed.Raise(&source, "changed", 1);
  ASSERT_EQ(listener.heard, (std::vector<int>{1}));

  world().Destroy(listener.gameObject());
  Frames(1);  // the listener is gone, and its handler with it
  EXPECT_TRUE(source.changed.empty());
  source.changed.Raise(&source, "changed", 2);
  EXPECT_FALSE(LogHas("fault"));
}

TEST_F(Events, ASubscriptionThatOutlivesItsEventUnsubscribesFromNothing) {
  // On the heap, so that the event can end while its subscription is still in scope.
  auto event = std::make_unique<eng::Multicast<>>();
  int calls = 0;
  eng::Subscription subscription = event->Subscribe([&] { ++calls; });
  event->Raise(nullptr, "event");
  event.reset();
  subscription.Reset();  // no event left: nothing to do, nothing touched
  EXPECT_EQ(calls, 1);
  EXPECT_FALSE(subscription.active());
}

TEST_F(Events, MovingASubscriptionKeepsTheHandlerAndResetOrDestructionDropsIt) {
  eng::Multicast<> event;
  int calls = 0;
  eng::Subscription kept;
  {
    eng::Subscription first = event.Subscribe([&] { ++calls; });
    kept = std::move(first);
  }  // the moved-from subscription unsubscribes nothing
  event.Raise(nullptr, "event");
  EXPECT_EQ(calls, 1);
  // Only the new handler adds here, 1 + 10 = 11; had the first one stayed, the sum would be 12.
  kept = event.Subscribe([&] { calls += 10; });  // replacing it drops the first handler
  event.Raise(nullptr, "event");
  EXPECT_EQ(calls, 11);
  EXPECT_EQ(event.handlerCount(), 1u);
  kept.Reset();
  event.Raise(nullptr, "event");
  EXPECT_EQ(calls, 11);
  EXPECT_TRUE(event.empty());
}

TEST_F(Events, AHandlerDroppedDuringARaiseIsNotCalledAndAFaultStopsOnlyItsHandler) {
  eng::Multicast<> event;
  std::vector<int> order;
  // Declared before the first handler, which captures it by reference, and filled in only
  // afterwards.
  eng::Subscription second;
  eng::Subscription first = event.Subscribe([&] {
    order.push_back(1);
    // This drops a later handler while the raise is still going through them, so 2 never enters
    // the order.
    second.Reset();
  });
  second = event.Subscribe([&] { order.push_back(2); });
  eng::Subscription third = event.Subscribe([&] {
    order.push_back(3);
    throw std::runtime_error("broken handler");
  });
  event.Bind([&] { order.push_back(4); });  // lives as long as the event
  event.Raise(nullptr, "event");
  EXPECT_EQ(order, (std::vector<int>{1, 3, 4}));
  EXPECT_TRUE(LogHas("callback=event what=\"broken handler\""));
}

}  // namespace
