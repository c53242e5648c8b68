#pragma once

#include <algorithm>
#include <functional>
#include <memory>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/Guard.h"
#include "engine/core/Subscription.h"

namespace eng {

// A list of handlers raised together: the events components subscribe to (a fighter's vital
// stats, a hit volume's touches, a collider's reports) and the events a template binds on its
// own component. Each handler runs inside the fault boundary, so one failing handler does not
// keep the others from running.
//
// Subscribe returns a Subscription that unsubscribes when it is destroyed: a component keeps
// it as a member, so a handler that captures `this` can never outlive its component. Bind is
// for a template wiring its own parts, whose handlers live as long as the event.
template <class... Args>
class Multicast {
 public:
  using Handler = std::function<void(Args...)>;

  Multicast() = default;
  Multicast(const Multicast&) = delete;
  Multicast& operator=(const Multicast&) = delete;

  [[nodiscard]] Subscription Subscribe(Handler handler) {
    const int token = Add(std::move(handler));
    std::weak_ptr<List> list = list_;
    return Subscription([list, token] {
      if (auto alive = list.lock()) Remove(*alive, token);
    });
  }
  void Bind(Handler handler) { Add(std::move(handler)); }

  bool empty() const { return list_->entries.empty(); }
  size_t handlerCount() const { return list_->entries.size(); }
  void Clear() { list_->entries.clear(); }

  // Runs every handler subscribed when the raise began and still subscribed when its turn
  // comes (a handler may subscribe, unsubscribe or destroy another subscriber); the owner names
  // the fault's origin in the log.
  void Raise(const Component* owner, std::string_view name, Args... args) const {
    const std::vector<Entry> now = list_->entries;
    for (const Entry& entry : now) {
      if (!Contains(entry.token)) continue;
      Guarded(owner, name, [&] { entry.handler(args...); });
    }
  }

 private:
  struct Entry {
    int token;
    Handler handler;
  };
  struct List {
    std::vector<Entry> entries;
    int lastToken = 0;
  };

  int Add(Handler handler) {
    const int token = ++list_->lastToken;
    list_->entries.push_back({token, std::move(handler)});
    return token;
  }
  static void Remove(List& list, int token) {
    std::erase_if(list.entries, [token](const Entry& e) { return e.token == token; });
  }
  bool Contains(int token) const {
    return std::any_of(list_->entries.begin(), list_->entries.end(),
                       [token](const Entry& e) { return e.token == token; });
  }

  // Shared with the subscriptions through weak handles, so a subscription that outlives its
  // event unsubscribes from nothing.
  std::shared_ptr<List> list_ = std::make_shared<List>();
};

}  // namespace eng
