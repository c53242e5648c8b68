#pragma once

#include <vector>

#include "engine/tween/Tween.h"

namespace eng {

// Tweens and callbacks laid out on one timeline, played as one tween. Build it right after
// creating it, before it first runs:
//
//   auto seq = TweenShortcuts::MakeSequence(go);
//   seq->Append(TweenShortcuts::Fade(image, 0.2f, 0.2f))   // 0 .. 0.2
//       .AppendInterval(0.1f)                               // holds until 0.3
//       .Append(TweenShortcuts::Fade(image, 0, 0.2f))       // 0.3 .. 0.5
//       .Join(TweenShortcuts::Scale(t, 0, 0.2f))            // with the previous one
//       .AppendCallback([] { ... });                        // at 0.5
//
// A tween put in a sequence is run by the sequence alone: its own delay counts as part of its
// place on the timeline; its auto-kill and update settings are not used; an endless one counts
// as one loop. Callbacks run when the timeline passes them playing forwards. Sequences ease
// linearly unless told otherwise. A member whose target is destroyed drops out silently; the
// sequence goes on.
class Sequence final : public Tween {
 public:
  explicit Sequence(GameObject& target);

  Sequence& Append(const TweenPtr& tween);
  // At the same start as the last tween appended, joined or inserted.
  Sequence& Join(const TweenPtr& tween);
  Sequence& Insert(float at, const TweenPtr& tween);
  // The same for a tween just set up in a chain: Append(T::Fade(...)->SetDelay(0.1f)).
  Sequence& Append(Tween& tween) { return Append(tween.shared_from_this()); }
  Sequence& Join(Tween& tween) { return Join(tween.shared_from_this()); }
  Sequence& Insert(float at, Tween& tween) { return Insert(at, tween.shared_from_this()); }
  Sequence& AppendInterval(float seconds);
  // Moves everything already in the sequence later by seconds.
  Sequence& PrependInterval(float seconds);
  Sequence& AppendCallback(Callback fn);
  Sequence& InsertCallback(float at, Callback fn);

 protected:
  void Apply(float eased, float u) override;
  void OnLoopRestart() override;

 private:
  struct Entry {
    double start = 0;
    double length = 0;  // 0 for a callback
    TweenPtr tween;     // null for a callback
    Callback callback;
  };

  bool Adopt(const TweenPtr& tween);
  void Place(double at, const TweenPtr& tween);
  void AddEntry(Entry entry);
  void PlayForwardTo(double local);
  void PlayBackwardTo(double local);

  std::vector<Entry> entries_;  // by start time; equal starts in the order they were added
  double length_ = 0;
  double lastStart_ = 0;
  double last_ = -1;  // timeline position last shown; -1 before the start
};

}  // namespace eng
