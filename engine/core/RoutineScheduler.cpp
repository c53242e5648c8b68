/*
 * Keeps the started routines in a list and resumes those whose wait is over. Start runs a routine
 * to its first wait, and Run then tests the wait left in its promise. Stopping, finishing or
 * losing the owner sets a finished flag; the entry itself stays until Compact or Clear, so Run can
 * walk the list by index.
 */
#include "engine/core/RoutineScheduler.h"

#include <algorithm>

#include "engine/core/Component.h"
#include "engine/core/Fault.h"
#include "engine/core/GameObject.h"
#include "engine/core/Guard.h"
#include "engine/core/Time.h"

namespace eng {

RoutineHandle RoutineScheduler::Start(Component& owner, Routine routine) {
  auto state = std::make_shared<RoutineState>();
  state->owner = owner.weak_from_this();
  state->routine = std::move(routine);
  if (!state->routine.valid()) {
    state->finished = true;
    return state;
  }
  if (!owner.gameObject().activeInHierarchy()) {
    state->finished = true;
    throw Fault("routine on inactive object '" + owner.gameObject().name() + "'");
  }
  // Listed before it first runs, so a StopAll made from inside the routine already finds it.
  routines_.push_back(state);
  Resume(*state);
  return state;
}

void RoutineScheduler::Stop(const RoutineHandle& handle) {
  // Marks without destroying the coroutine, which may be the very one that is running and calls
  // this.
  if (handle) handle->finished = true;
}

void RoutineScheduler::StopAll(const Component& owner) {
  for (auto& r : routines_) {
    if (!r->finished && r->owner.lock().get() == &owner) r->finished = true;
  }
}

void RoutineScheduler::Resume(RoutineState& state) {
  auto handle = state.routine.handle();
  handle.resume();
  auto& promise = handle.promise();
  // unhandled_exception stored the throw in the promise; it is rethrown here just to read its
  // message, so it goes to the fault report and not to the caller.
  if (promise.error) {
    std::exception_ptr error = promise.error;
    promise.error = nullptr;
    state.finished = true;
    auto owner = state.owner.lock();
    try {
      std::rethrow_exception(error);
    } catch (const std::exception& e) {
      ReportFault(owner.get(), "routine", e.what());
    } catch (...) {
      ReportFault(owner.get(), "routine", "unknown exception");
    }
  }
  if (handle.done()) state.finished = true;
}

bool RoutineScheduler::WaitIsOver(RoutineWait& wait, Component& owner) {
  switch (wait.kind) {
    case RoutineWait::Kind::NextFrame:
      return true;
    case RoutineWait::Kind::ScaledSeconds:
      wait.remaining -= Time::deltaTime();
      // The small tolerance keeps a rounding remainder from costing one more frame.
      return wait.remaining <= 1e-6;
    case RoutineWait::Kind::UnscaledSeconds:
      wait.remaining -= Time::unscaledDeltaTime();
      return wait.remaining <= 1e-6;
    case RoutineWait::Kind::Until: {
      bool over = false;
      Guarded(&owner, "routine", [&] { over = !wait.condition || wait.condition(); });
      return over;
    }
    case RoutineWait::Kind::Other:
      // Stop sets the same flag as a normal end, so waiting on a stopped routine ends too, as does
      // waiting on a null handle.
      return !wait.other || wait.other->finished;
  }
  return true;
}

void RoutineScheduler::Run() {
  // Routines started during this pass are appended past n and wait for the next Run. Their
  // push_back may move the vector, so the handle is copied out below.
  size_t n = routines_.size();
  for (size_t i = 0; i < n; ++i) {
    RoutineHandle state = routines_[i];
    if (state->finished) continue;
    auto owner = state->owner.lock();
    if (!owner || owner->destroyRequested() || !owner->gameObject().activeInHierarchy()) {
      state->finished = true;
      continue;
    }
    RoutineWait& wait = state->routine.handle().promise().wait;
    if (wait.sinceFrame == Time::frameCount()) continue;
    if (WaitIsOver(wait, *owner)) Resume(*state);
  }
}

void RoutineScheduler::Compact() {
  std::erase_if(routines_, [](const RoutineHandle& r) { return r->finished; });
}

void RoutineScheduler::Clear() {
  for (auto& r : routines_) r->finished = true;
  routines_.clear();
}

}  // namespace eng
