/*
 * Covers calling a component's methods by name, with the argument converted to the type the method
 * takes, and how far a fault travels. One thrown inside a frame callback is logged and the world
 * goes on, while one thrown by a direct call reaches the caller. The helper components only leave
 * a trace, a text or a count, for the tests to read.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/core/GameObject.h"
#include "support/WorldFixture.h"

namespace {

class Receiver : public eng::Component {
 public:
  // Each handler puts the type it takes in front of the value, so the text shows both which method
  // ran and how the argument was converted.
  Receiver() {
    RegisterMethod("Plain", [this] { last = "plain"; });
    RegisterMethod("WithInt", [this](int v) { last = "int " + std::to_string(v); });
    RegisterMethod("WithFloat", [this](float v) { last = "float " + std::to_string(v); });
    RegisterMethod("WithString", [this](const std::string& v) { last = "string " + v; });
  }
  std::string last;
};

class Thrower : public eng::Component {
 public:
  void Update() override {
    // Counted before the throw, so the count shows that a faulting component is still called in
    // later frames.
    ++updates;
    throw eng::Fault("bad value");
  }
  int updates = 0;
};

class Counter : public eng::Component {
 public:
  void Update() override { ++updates; }
  int updates = 0;
};

using Messages = test::WorldFixture;

TEST_F(Messages, SendMessageCallsTheNamedMethodWithItsArgument) {
  auto& o = eng::GameObject::Create("o");
  auto& r = o.AddComponent<Receiver>();
  struct Case {
    const char* method;
    eng::MessageArg arg;
    const char* expected;
  };
  // An argument is dropped for a method that takes none, 2.9f is cut to 2 and not rounded, and the
  // int 2 arrives as a float.
  for (const Case& c :
       {Case{"Plain", {}, "plain"}, Case{"Plain", 7, "plain"}, Case{"WithInt", 3, "int 3"},
        Case{"WithInt", 2.9f, "int 2"}, Case{"WithFloat", 2, "float 2.000000"},
        Case{"WithString", std::string("hi"), "string hi"}}) {
    EXPECT_TRUE(o.SendMessage(c.method, c.arg)) << c.method;
    EXPECT_EQ(r.last, c.expected) << c.method;
  }
  EXPECT_FALSE(o.SendMessage("Unknown"));
  EXPECT_THROW(o.SendMessage("WithInt", std::string("x")), eng::Fault);
}

TEST_F(Messages, BroadcastReachesDescendants) {
  auto& root = eng::GameObject::Create("root");
  auto& child = eng::GameObject::Create("child", &root.transform());
  auto& r = child.AddComponent<Receiver>();
  // The root has no receiver of its own, so true means that a descendant took the message.
  EXPECT_TRUE(root.BroadcastMessage("WithInt", 5));
  EXPECT_EQ(r.last, "int 5");
}

TEST_F(Messages, AThrowingCallbackIsLoggedAndTheNextCallbackAndFrameStillRun) {
  auto& bad = eng::GameObject::Create("BadObject").AddComponent<Thrower>();
  auto& good = eng::GameObject::Create("GoodObject").AddComponent<Counter>();
  Frames(3);
  EXPECT_EQ(bad.updates, 3);
  EXPECT_EQ(good.updates, 3);
  EXPECT_TRUE(
      LogHas("fault object=BadObject component=Thrower callback=Update what=\"bad value\""));
}

TEST_F(Messages, EmptyReferencesThrowInsteadOfCrashing) {
  eng::Ref<Counter> none;
  EXPECT_FALSE(none);
  EXPECT_THROW(none->updates++, eng::Fault);
  auto& o = eng::GameObject::Create("o");
  EXPECT_THROW(o.transform().GetChild(0), eng::Fault);
  EXPECT_THROW(o.RequireComponent<Counter>(), eng::Fault);
}

}  // namespace
