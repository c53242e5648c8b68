#pragma once

#include <memory>
#include <string>
#include <vector>

namespace eng {

class Component;

// The timers of components by method name, counting scaled time. A timer fires at most once a
// frame; a repeating one keeps the remainder of a long frame. Timers end with their component.
class TimerQueue {
 public:
  // A negative interval makes a one-shot timer. A component without the named method is a Fault.
  void Add(Component& owner, const std::string& method, float delay, float interval);
  // Cancels the owner's timers of that method, or all of them when method is nullptr.
  void Cancel(const Component& owner, const std::string* method);
  bool Has(const Component& owner, const std::string& method) const;
  // Counts the frame's scaled time and calls the methods that came due, each in the fault
  // boundary.
  void Run();
  void Compact();
  void Clear() { timers_.clear(); }

 private:
  struct Timer {
    std::weak_ptr<Component> owner;
    std::string method;
    double remaining = 0;
    float interval = -1;  // negative: one-shot
    bool cancelled = false;
  };
  std::vector<Timer> timers_;
};

}  // namespace eng
