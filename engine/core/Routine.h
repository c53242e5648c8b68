#pragma once

#include <cstdint>
#include <exception>
#include <functional>
#include <memory>

#include "engine/core/Coro.h"

namespace eng {

class Component;
struct RoutineState;
using RoutineHandle = std::shared_ptr<RoutineState>;

// What a suspended routine waits for.
struct RoutineWait {
  enum class Kind { NextFrame, ScaledSeconds, UnscaledSeconds, Until, Other };
  Kind kind = Kind::NextFrame;
  double remaining = 0;
  std::function<bool()> condition;
  RoutineHandle other;
  int64_t sinceFrame = -1;  // a wait begins to count in the frame after the one it started in
};

// A resumable routine: a C++ coroutine that co_awaits the waits below.
//
//   eng::Routine Blink(...) {
//     for (int i = 0; i < 10; ++i) { Flip(); co_await eng::WaitSeconds(0.1f); }
//   }
//   StartRoutine(Blink(...));
//
// A routine runs at once up to its first wait; afterwards the world resumes it after the
// frame's Updates when its wait is over. It stops when its object is deactivated or destroyed,
// or when stopped; a throw inside it is logged as a fault of its component and ends it.
class Routine {
 public:
  struct promise_type {
    RoutineWait wait;
    std::exception_ptr error;

    Routine get_return_object() {
      return Routine(coro::coroutine_handle<promise_type>::from_promise(*this));
    }
    coro::suspend_always initial_suspend() noexcept { return {}; }
    coro::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { error = std::current_exception(); }
  };
  using Handle = coro::coroutine_handle<promise_type>;

  Routine() = default;
  explicit Routine(Handle h) : handle_(h) {}
  Routine(Routine&& o) noexcept : handle_(o.handle_) { o.handle_ = nullptr; }
  Routine& operator=(Routine&& o) noexcept;
  Routine(const Routine&) = delete;
  Routine& operator=(const Routine&) = delete;
  ~Routine();

  bool valid() const { return static_cast<bool>(handle_); }
  bool done() const { return !handle_ || handle_.done(); }
  Handle handle() const { return handle_; }

 private:
  Handle handle_;
};

struct RoutineState {
  Routine routine;
  std::weak_ptr<Component> owner;
  bool finished = false;
  bool Done() const { return finished; }
};

namespace detail {
struct WaitAwaiter {
  RoutineWait wait;
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) noexcept;
  void await_resume() const noexcept {}
};
}  // namespace detail

// Waits of scaled seconds (stopped by pause, stretched by slow motion).
detail::WaitAwaiter WaitSeconds(float seconds);
// Waits of real seconds, going on while the game is paused.
detail::WaitAwaiter WaitUnscaledSeconds(float seconds);
// Waits until the next frame.
detail::WaitAwaiter NextFrame();
// Waits until the condition holds; tested once a frame.
detail::WaitAwaiter WaitUntil(std::function<bool()> condition);
// Waits until another routine has finished (or was stopped).
detail::WaitAwaiter WaitFor(RoutineHandle other);

}  // namespace eng
