/*
 * Keeps a tween's position on a time axis that covers all its loops, and turns that position into
 * eased progress for the subclass to show. Advance feeds in frame time, while the controls and a
 * sequence set positions directly; all of them end in MoveTo, which starts the tween on first use,
 * passes loop ends, applies the value and runs callbacks. Callbacks may kill or move the tween, so
 * the flags are checked again after they run. Once killed_ is set, the controls do nothing.
 */
#include "engine/tween/Tween.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/Component.h"
#include "engine/core/Guard.h"

namespace eng {
namespace {

// A zero-length tween still takes this long, so its position has a direction and an end.
constexpr double kMinimumDuration = 1e-6;
// A long frame over a very short loop passes many loop ends; only the last few are shown.
constexpr long kMaxLoopEndsPerMove = 4;

}  // namespace

Tween::Tween(GameObject& target, float duration) : target_(&target) {
  SetDuration(duration);
}

// LoopIndex and ApplyLoop divide by the duration, so it must stay above zero. A sequence calls
// this again whenever its timeline grows.
void Tween::SetDuration(double seconds) {
  duration_ = std::max(seconds, kMinimumDuration);
}

// ---- settings -----------------------------------------------------------------------------

Tween& Tween::SetEase(Ease ease) {
  ease_ = ease;
  return *this;
}

Tween& Tween::SetLoops(int loops, LoopType type) {
  loops_ = loops < 0 ? -1 : std::max(loops, 1);
  loopType_ = type;
  return *this;
}

Tween& Tween::SetDelay(float seconds) {
  delay_ = std::max(0.0f, seconds);
  // After the start, a new delay only counts from the next Restart or Rewind.
  if (!started_) delayLeft_ = delay_;
  return *this;
}

Tween& Tween::SetUpdate(bool unscaled) {
  unscaled_ = unscaled;
  return *this;
}

Tween& Tween::SetAutoKill(bool autoKill) {
  autoKill_ = autoKill;
  return *this;
}

Tween& Tween::SetRelative(bool relative) {
  relative_ = relative;
  return *this;
}

Tween& Tween::SetSnapping(bool snapping) {
  snapping_ = snapping;
  return *this;
}

Tween& Tween::SetLink(const Component& component) {
  link_ = component.weak_from_this();
  // The flag is needed because an empty weak pointer looks the same as one whose component is
  // gone.
  linked_ = true;
  return *this;
}

Tween& Tween::OnComplete(Callback fn) {
  onComplete_ = std::move(fn);
  completeOwned_ = false;
  return *this;
}

Tween& Tween::OnComplete(const Component& owner, Callback fn) {
  onComplete_ = std::move(fn);
  completeOwner_ = owner.weak_from_this();
  completeOwned_ = true;
  return *this;
}

Tween& Tween::OnStepComplete(Callback fn) {
  onStepComplete_ = std::move(fn);
  return *this;
}

Tween& Tween::OnUpdate(Callback fn) {
  onUpdate_ = std::move(fn);
  return *this;
}

Tween& Tween::OnRewind(Callback fn) {
  onRewind_ = std::move(fn);
  return *this;
}

Tween& Tween::OnKill(Callback fn) {
  onKill_ = std::move(fn);
  return *this;
}

Tween& Tween::Pause() {
  playing_ = false;
  return *this;
}

// ---- controls -----------------------------------------------------------------------------

void Tween::Play() {
  if (killed_) return;
  // At the end of its current direction there is nowhere to go, so the tween stays stopped.
  if (backwards_ ? position_ > 0 : position_ < FullDuration()) playing_ = true;
}

void Tween::PlayForward() {
  if (killed_) return;
  backwards_ = false;
  Play();
}

void Tween::PlayBackwards() {
  if (killed_) return;
  backwards_ = true;
  Play();
}

void Tween::Restart(bool includeDelay) {
  if (killed_) return;
  backwards_ = false;
  delayLeft_ = includeDelay ? delay_ : 0;
  // A tween that has not started yet starts here, so its start value is read now, before the delay
  // runs.
  MoveTo(0, true);
  if (!killed_) playing_ = true;
}

void Tween::Rewind() {
  if (killed_) return;
  backwards_ = false;
  playing_ = false;
  delayLeft_ = delay_;
  // Nothing has been shown yet, so there is no value to put back and OnRewind does not run.
  if (!started_) return;
  MoveTo(0, true);
  if (!killed_) Run(onRewind_, "OnRewind");
}

void Tween::Complete() {
  if (killed_ || loops_ < 0) return;
  MoveTo(FullDuration(), true);
  if (killed_) return;
  playing_ = false;
  // complete_ is false again if a callback moved the tween off its end, and then it is not killed.
  if (autoKill_ && complete_) Kill();
}

void Tween::Kill(bool complete) {
  if (killed_) return;
  if (complete) {
    Complete();
    // Complete may already have killed it through auto-kill; going on would run OnKill twice.
    if (killed_) return;
  }
  killed_ = true;
  playing_ = false;
  Run(onKill_, "OnKill");
}

void Tween::Goto(float seconds, bool andPlay) {
  if (killed_) return;
  delayLeft_ = 0;
  MoveTo(seconds, true);
  if (!killed_) playing_ = andPlay;
}

// ---- queries ------------------------------------------------------------------------------

double Tween::FullDuration() const {
  // Infinity lets the clamp in MoveTo and the end checks work for endless tweens without a special
  // case.
  return loops_ < 0 ? std::numeric_limits<double>::infinity() : duration_ * loops_;
}

float Tween::Duration(bool includeLoops) const {
  return static_cast<float>(includeLoops ? FullDuration() : duration_);
}

float Tween::Elapsed(bool includeLoops) const {
  if (includeLoops) return static_cast<float>(position_);
  long loop = LoopIndex(position_, !backwards_);
  return static_cast<float>(position_ - static_cast<double>(loop) * duration_);
}

int Tween::CompletedLoops() const {
  // The small addition absorbs rounding: a quotient of 2.9999999999 counts as 3 loops, not 2.
  return static_cast<int>(std::floor(position_ / duration_ + 1e-9));
}

// ---- running ------------------------------------------------------------------------------

void Tween::Advance(float dt) {
  if (killed_ || !playing_) return;
  double step = dt;
  if (!backwards_ && delayLeft_ > 0) {
    delayLeft_ -= step;
    if (delayLeft_ > 0) return;
    // The time left over once the delay ends goes into the tween: with 0.01 left and a frame of
    // 0.016, it moves by 0.006.
    step = -delayLeft_;
    delayLeft_ = 0;
  }
  MoveTo(position_ + (backwards_ ? -step : step), false);
  if (killed_ || !playing_) return;
  // The position is read after the callbacks, so a tween that OnComplete restarted is neither
  // stopped nor killed here.
  if (!backwards_ && position_ >= FullDuration()) {
    playing_ = false;
    if (autoKill_) Kill();
  } else if (backwards_ && position_ <= 0) {
    playing_ = false;
    Run(onRewind_, "OnRewind");
  }
}

void Tween::MoveTo(double target, bool jump) {
  if (killed_) return;
  if (!TargetAlive()) return EndSilently();
  double full = FullDuration();
  target = std::clamp(target, 0.0, full);
  if (!started_) {
    started_ = true;
    Startup();
  }
  double old = position_;
  bool forward = target >= old;
  long from = LoopIndex(old, forward);
  long to = LoopIndex(target, forward);
  // With a duration of 0.5 and three loops, moving from 0.4 to 1.2 shows the ends of loops 0 and
  // 1, then loop 2 at 0.2. Going back the same way shows the starts of loops 2 and 1, then loop 0
  // at 0.4.
  if (!jump && applied_) {
    if (forward) {
      for (long k = std::max(from, to - kMaxLoopEndsPerMove); k < to && !killed_; ++k) {
        ApplyLoop(k, duration_);
        Run(onStepComplete_, "OnStepComplete");
        if (loopType_ == LoopType::Restart) OnLoopRestart();
      }
    } else {
      for (long k = from; k > to && k > from - kMaxLoopEndsPerMove; --k) ApplyLoop(k, 0);
    }
  }
  // A callback on the way may have killed the tween (or moved it: the last word is its own).
  if (killed_) return;
  position_ = target;
  applied_ = true;
  ApplyLoop(to, target - static_cast<double>(to) * duration_);
  Run(onUpdate_, "OnUpdate");
  if (killed_) return;
  if (target >= full) {
    // Set before the callbacks and cleared on leaving the end, so repeated moves to the end, as a
    // sequence makes, report completion once per arrival.
    if (!complete_) {
      complete_ = true;
      Run(onStepComplete_, "OnStepComplete");
      if (completeOwned_) {
        // The lock keeps the owner alive while its callback runs.
        auto owner = completeOwner_.lock();
        Callback call = onComplete_;
        if (owner && call) Guarded(owner.get(), "OnComplete", call);
      } else {
        Run(onComplete_, "OnComplete");
      }
    }
  } else {
    complete_ = false;
  }
}

void Tween::SequenceGoto(double position) {
  if (killed_) return;
  double local = position - delay_;
  if (local < 0) {
    // Still inside the delay, so the start value is not read yet. A started tween is held at its
    // start instead.
    if (!started_) return;
    local = 0;
  }
  MoveTo(local, false);
}

// With a duration of 0.5 and three loops, position 1.0 is the end of loop 1 forwards but the start
// of loop 2 backwards. The limits catch position 0 forwards, which gives -1, and the full length
// backwards, which gives 3.
long Tween::LoopIndex(double position, bool forward) const {
  double q = position / duration_;
  // Moving forwards, a loop's end belongs to that loop; moving backwards, its start does.
  double k = forward ? std::ceil(q) - 1 : std::floor(q);
  if (k < 0) return 0;
  if (loops_ > 0 && k > loops_ - 1) return loops_ - 1;
  // Endless loops of a tiny duration for hours still stay far inside a long.
  return static_cast<long>(std::min(k, 1e15));
}

void Tween::ApplyLoop(long loop, double local) {
  double u = std::clamp(local / duration_, 0.0, 1.0);
  // Mirrored before easing, so the way back retraces the same curve: a quarter into an odd loop
  // gives 0.75.
  if (loopType_ == LoopType::Yoyo && loop % 2 == 1) u = 1 - u;
  float t = static_cast<float>(u);
  Apply(Evaluate(ease_, t), t);
}

bool Tween::TargetAlive() const {
  GameObject* o = target_.get();
  // An object waiting to be destroyed counts as gone already.
  if (!o || o->destroyRequested()) return false;
  return !linked_ || !link_.expired();
}

void Tween::EndSilently() {
  killed_ = true;
  playing_ = false;
}

std::string Tween::TargetName() const {
  GameObject* o = target_.get();
  return o ? o->name() : std::string("-");
}

void Tween::Run(const Callback& fn, const char* what) {
  if (!fn) return;
  // A copy: the callback may replace itself on this tween.
  Callback call = fn;
  GuardedNamed(TargetName(), "Tween", what, call);
}

}  // namespace eng
