#pragma once

#include <functional>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/Guard.h"

namespace wf {

// A list of handlers raised together: the game's events that components subscribe to and
// unsubscribe from, and the events a scene binds on a component. Each handler runs inside the
// fault boundary, so one failing handler does not keep the others from running.
template <class... Args>
class Multicast {
 public:
  using Handler = std::function<void(Args...)>;

  // Returns a token for Unsubscribe.
  int Subscribe(Handler handler) {
    handlers_.push_back({++lastToken_, std::move(handler)});
    return lastToken_;
  }
  void Unsubscribe(int token) {
    for (auto it = handlers_.begin(); it != handlers_.end(); ++it) {
      if (it->first == token) {
        handlers_.erase(it);
        return;
      }
    }
  }
  bool empty() const { return handlers_.empty(); }
  void Clear() { handlers_.clear(); }

  // Runs every handler subscribed now; the owner names the fault's origin in the log.
  void Raise(const eng::Component* owner, std::string_view name, Args... args) const {
    auto handlers = handlers_;  // a handler may subscribe or unsubscribe
    for (auto& entry : handlers) eng::Guarded(owner, name, [&] { entry.second(args...); });
  }

 private:
  std::vector<std::pair<int, Handler>> handlers_;
  int lastToken_ = 0;
};

}  // namespace wf
