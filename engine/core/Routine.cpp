/*
 * Owns coroutine frames and builds the waits they co_await: the wait functions fill a RoutineWait,
 * and await_suspend moves it into the promise, where RoutineScheduler reads it.
 */
#include "engine/core/Routine.h"

#include "engine/core/Time.h"

namespace eng {

Routine& Routine::operator=(Routine&& o) noexcept {
  if (this != &o) {
    // The frame held so far would leak if it were not destroyed here; clearing o afterwards keeps
    // two owners from destroying one frame.
    if (handle_) handle_.destroy();
    handle_ = o.handle_;
    o.handle_ = nullptr;
  }
  return *this;
}

Routine::~Routine() {
  if (handle_) handle_.destroy();
}

namespace detail {
// Started inside frame 8, a wait is stamped 8 and Run passes it over until frame 9; started
// between frames with the count at 8, it is stamped 7 and counts in frame 8.
void WaitAwaiter::await_suspend(Routine::Handle h) noexcept {
  // Started between frames, the wait counts from the coming frame on.
  wait.sinceFrame = Time::inFrame() ? Time::frameCount() : Time::frameCount() - 1;
  h.promise().wait = std::move(wait);
}
}  // namespace detail

namespace {
detail::WaitAwaiter Make(RoutineWait::Kind kind, double seconds = 0) {
  detail::WaitAwaiter a;
  a.wait.kind = kind;
  a.wait.remaining = seconds;
  return a;
}
}  // namespace

detail::WaitAwaiter WaitSeconds(float seconds) {
  return Make(RoutineWait::Kind::ScaledSeconds, seconds);
}
detail::WaitAwaiter WaitUnscaledSeconds(float seconds) {
  return Make(RoutineWait::Kind::UnscaledSeconds, seconds);
}
detail::WaitAwaiter NextFrame() {
  return Make(RoutineWait::Kind::NextFrame);
}
detail::WaitAwaiter WaitUntil(std::function<bool()> condition) {
  auto a = Make(RoutineWait::Kind::Until);
  a.wait.condition = std::move(condition);
  return a;
}
detail::WaitAwaiter WaitFor(RoutineHandle other) {
  auto a = Make(RoutineWait::Kind::Other);
  a.wait.other = std::move(other);
  return a;
}

}  // namespace eng
