/*
 * Calls component methods by name after a delay, once or repeatedly. Add checks the name and
 * queues a timer, and Run counts timers down by the scaled frame time. Cancelled timers are marked
 * and stay in place until Compact erases them, so indices hold during Run.
 */
#include "engine/core/TimerQueue.h"

#include <algorithm>

#include "engine/core/Component.h"
#include "engine/core/Fault.h"
#include "engine/core/GameObject.h"
#include "engine/core/Guard.h"
#include "engine/core/Time.h"

namespace eng {

void TimerQueue::Add(Component& owner, const std::string& method, float delay, float interval) {
  if (!owner.HasMethod(method)) {
    throw Fault("timer for '" + method + "': " + owner.TypeName() + " has no such method");
  }
  timers_.push_back({owner.weak_from_this(), method, std::max(0.0f, delay), interval, false});
}

void TimerQueue::Cancel(const Component& owner, const std::string* method) {
  for (auto& t : timers_) {
    // A null method cancels every timer of the owner.
    if (t.owner.lock().get() == &owner && (!method || t.method == *method)) t.cancelled = true;
  }
}

bool TimerQueue::Has(const Component& owner, const std::string& method) const {
  for (auto& t : timers_) {
    if (!t.cancelled && t.method == method && t.owner.lock().get() == &owner) return true;
  }
  return false;
}

void TimerQueue::Run() {
  double dt = Time::deltaTime();
  // Timers added by the calls below lie past n and start counting in the next Run.
  size_t n = timers_.size();
  for (size_t i = 0; i < n; ++i) {
    if (timers_[i].cancelled) continue;
    auto owner = timers_[i].owner.lock();
    if (!owner || owner->destroyRequested() || owner->gameObject().destroyRequested()) {
      timers_[i].cancelled = true;
      continue;
    }
    timers_[i].remaining -= dt;
    if (timers_[i].remaining > 1e-6) continue;
    std::string method = timers_[i].method;
    // A negative interval means a single call; it is marked before the call, so Has no longer
    // reports it from inside the method.
    if (timers_[i].interval < 0) {
      timers_[i].cancelled = true;
    } else {
      // The overshoot is carried over: 0.02 s late with an interval of 0.5 leaves 0.48. A result
      // below zero becomes 0, so a timer fires at most once per Run and missed calls do not pile
      // up.
      timers_[i].remaining = std::max(timers_[i].remaining + timers_[i].interval, 0.0);
    }
    // The call may add timers (and so move the vector): nothing of it is held across.
    Guarded(owner.get(), method, [&] { owner->CallMethod(method); });
  }
}

void TimerQueue::Compact() {
  std::erase_if(timers_, [](const Timer& t) { return t.cancelled || t.owner.expired(); });
}

}  // namespace eng
