#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/tween/Ease.h"

namespace eng {

class Component;

enum class LoopType {
  Restart,  // each loop starts again from the start value
  Yoyo,     // every second loop plays backwards
};

// A value that changes over time towards an end, run by the Tweens system in the frame phase.
//
// A tween is bound to a target object and ends silently (no callbacks) once that object is
// destroyed. It plays at once when created; Pause() right after creation keeps it still until
// played. By default it counts scaled game time (it stops while the time scale is 0), eases
// with OutQuad, plays once, and is killed when it completes; SetAutoKill(false) keeps it, so
// it can be played forwards and backwards again and again.
//
// Its position runs from 0 to duration x loops (a delay waits before the first start only).
// The value a tweener starts from is read when it first starts, after its delay.
// Callbacks run inside the fault boundary: a throw is logged and ends only that callback.
class Tween : public std::enable_shared_from_this<Tween> {
 public:
  using Callback = std::function<void()>;

  virtual ~Tween() = default;
  Tween(const Tween&) = delete;
  Tween& operator=(const Tween&) = delete;

  // ---- settings: each returns the tween for chaining ----
  Tween& SetEase(Ease ease);
  // loops < 0: endless. loops 0 counts as 1.
  Tween& SetLoops(int loops, LoopType type = LoopType::Restart);
  Tween& SetDelay(float seconds);
  // True: counts unscaled time, so it also runs while the game is paused or slowed.
  Tween& SetUpdate(bool unscaled);
  Tween& SetAutoKill(bool autoKill);
  // Tweeners: the end value is an offset from the start value.
  Tween& SetRelative(bool relative = true);
  // Tweeners: values are rounded to whole units.
  Tween& SetSnapping(bool snapping = true);
  // The tween also ends silently when this component is destroyed.
  Tween& SetLink(const Component& component);
  // Each time it reaches its end playing forwards.
  Tween& OnComplete(Callback fn);
  // The same, skipped once `owner` is destroyed; a fault is reported as the owner's.
  Tween& OnComplete(const Component& owner, Callback fn);
  // At the end of every loop.
  Tween& OnStepComplete(Callback fn);
  // After every change of its value.
  Tween& OnUpdate(Callback fn);
  // When playing backwards brings it back to its start, or when rewound.
  Tween& OnRewind(Callback fn);
  // When it is killed (not when it ends because its target went away).
  Tween& OnKill(Callback fn);
  Tween& Pause();

  // ---- controls ----
  void Play();           // on in its current direction
  void PlayForward();    // on towards the end
  void PlayBackwards();  // on towards the start
  // Back to the start and playing forwards (after its delay again, when includeDelay).
  void Restart(bool includeDelay = true);
  // Back to the start, paused.
  void Rewind();
  // To the end at once (OnComplete runs); then killed if auto-kill is on. Endless tweens
  // have no end: nothing happens.
  void Complete();
  // Stops it for good; with complete, it first jumps to its end.
  void Kill(bool complete = false);
  // To a position in seconds (loops included).
  void Goto(float seconds, bool andPlay = false);

  // ---- queries ----
  bool IsActive() const { return !killed_; }
  bool IsPlaying() const { return playing_ && !killed_; }
  // At its end, reached playing forwards.
  bool IsComplete() const { return complete_; }
  bool IsBackwards() const { return backwards_; }
  float Duration(bool includeLoops = true) const;  // infinity for endless loops
  float Elapsed(bool includeLoops = true) const;
  int Loops() const { return loops_; }
  int CompletedLoops() const;
  float Delay() const { return static_cast<float>(delay_); }
  bool IsUnscaled() const { return unscaled_; }
  bool AutoKill() const { return autoKill_; }
  GameObject* target() const { return target_.get(); }

 protected:
  Tween(GameObject& target, float duration);

  // Before the first value is shown: tweeners read their start value here.
  virtual void Startup() {}
  // Shows the tween at `u` (0 .. 1 of one loop, already mirrored for yo-yo halves) with
  // `eased` = the ease applied to u.
  virtual void Apply(float eased, float u) = 0;
  // A new loop of LoopType::Restart begins after the end of the previous one.
  virtual void OnLoopRestart() {}
  void SetDuration(double seconds);
  double duration() const { return duration_; }

  bool snapping_ = false;
  bool relative_ = false;

 private:
  friend class Tweens;
  friend class Sequence;

  // Advances a tween that runs on its own (not inside a sequence) by a frame's time.
  void Advance(float dt);
  // Moves to a position in 0 .. duration x loops, passing through the loop ends on the way
  // unless jump is set.
  void MoveTo(double position, bool jump);
  // Moves a tween that sits in a sequence to a position from its start there (its delay
  // included).
  void SequenceGoto(double position);
  double FullDuration() const;
  long LoopIndex(double position, bool forward) const;
  void ApplyLoop(long loop, double local);
  bool TargetAlive() const;
  void EndSilently();
  std::string TargetName() const;
  void Run(const Callback& fn, const char* what);

  Ref<GameObject> target_;
  std::weak_ptr<const Component> link_;
  bool linked_ = false;
  double duration_ = 0;
  double delay_ = 0;
  double delayLeft_ = 0;
  double position_ = 0;
  int loops_ = 1;
  LoopType loopType_ = LoopType::Restart;
  Ease ease_ = Ease::OutQuad;
  bool unscaled_ = false;
  bool autoKill_ = true;
  bool playing_ = true;
  bool backwards_ = false;
  bool started_ = false;
  bool applied_ = false;
  bool complete_ = false;
  bool killed_ = false;
  bool inSequence_ = false;
  Callback onComplete_;
  std::weak_ptr<const Component> completeOwner_;
  bool completeOwned_ = false;
  Callback onStepComplete_;
  Callback onUpdate_;
  Callback onRewind_;
  Callback onKill_;
};

using TweenPtr = std::shared_ptr<Tween>;

}  // namespace eng
