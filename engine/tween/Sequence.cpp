/*
 * Plays other tweens and callbacks from one time-sorted list, moving each member by handing it a
 * position within its own slot. The building methods fill the list and stretch length_, which is
 * also passed on as the base tween's duration. Apply then turns eased progress into a timeline
 * position and compares it with last_ to walk the list forwards or backwards. Adopt marks a member
 * as taken and stops it playing by itself.
 */
#include "engine/tween/Sequence.h"

#include <algorithm>

#include "engine/core/Log.h"

namespace eng {

Sequence::Sequence(GameObject& target) : Tween(target, 0) {
  SetEase(Ease::Linear);
}

bool Sequence::Adopt(const TweenPtr& tween) {
  std::string where = "sequence on '" + TargetName() + "'";
  if (!tween || tween.get() == this) {
    log::Error(where + ": cannot hold an empty tween or itself");
    return false;
  }
  if (tween->inSequence_ || tween->killed_ || tween->started_) {
    log::Error(where + ": a tween already in a sequence, killed or running cannot join it");
    return false;
  }
  // This must come before Place reads FullDuration, which is infinite for an endless tween and
  // would stretch the timeline without end.
  if (tween->loops_ < 0) {
    log::Error(where + ": an endless tween in a sequence plays one loop");
    tween->loops_ = 1;
  }
  tween->inSequence_ = true;
  tween->playing_ = false;
  return true;
}

void Sequence::Place(double at, const TweenPtr& tween) {
  if (!Adopt(tween)) return;
  // Read once, here: a delay of 0.1 and two loops of 0.2 placed at 0.3 give a length of 0.5 and an
  // end at 0.8.
  double length = tween->delay_ + tween->FullDuration();
  lastStart_ = at;
  AddEntry({at, length, tween, {}});
  length_ = std::max(length_, at + length);
  SetDuration(length_);
}

void Sequence::AddEntry(Entry entry) {
  auto after = std::upper_bound(entries_.begin(), entries_.end(), entry.start,
                                [](double t, const Entry& e) { return t < e.start; });
  entries_.insert(after, std::move(entry));
}

Sequence& Sequence::Append(const TweenPtr& tween) {
  Place(length_, tween);
  return *this;
}

Sequence& Sequence::Join(const TweenPtr& tween) {
  Place(lastStart_, tween);
  return *this;
}

Sequence& Sequence::Insert(float at, const TweenPtr& tween) {
  Place(std::max(0.0f, at), tween);
  return *this;
}

Sequence& Sequence::AppendInterval(float seconds) {
  // lastStart_ stays put, so a Join after an interval still starts with the previous tween.
  length_ += std::max(0.0f, seconds);
  SetDuration(length_);
  return *this;
}

Sequence& Sequence::PrependInterval(float seconds) {
  double shift = std::max(0.0f, seconds);
  for (Entry& e : entries_) e.start += shift;
  length_ += shift;
  lastStart_ += shift;
  SetDuration(length_);
  return *this;
}

Sequence& Sequence::AppendCallback(Callback fn) {
  AddEntry({length_, 0, nullptr, std::move(fn)});
  return *this;
}

Sequence& Sequence::InsertCallback(float at, Callback fn) {
  double when = std::max(0.0f, at);
  AddEntry({when, 0, nullptr, std::move(fn)});
  length_ = std::max(length_, when);
  SetDuration(length_);
  return *this;
}

void Sequence::Apply(float eased, float) {
  double local = static_cast<double>(eased) * length_;
  if (local >= last_) {
    PlayForwardTo(local);
  } else {
    PlayBackwardTo(local);
  }
}

void Sequence::OnLoopRestart() {
  PlayBackwardTo(0);
}

// Going from 0.1 to 0.35, a member at 0 .. 0.2 is taken to its end and one starting at 0.3 is
// moved to 0.05.
void Sequence::PlayForwardTo(double local) {
  double from = last_;
  for (size_t i = 0; i < entries_.size(); ++i) {
    const Entry& e = entries_[i];
    if (e.tween) {
      if (local < e.start || from > e.start + e.length) continue;
      TweenPtr member = e.tween;
      member->SequenceGoto(std::min(local - e.start, e.length));
    } else if (e.start > from && e.start <= local) {
      Run(e.callback, "sequence callback");
    }
  }
  last_ = local;
}

void Sequence::PlayBackwardTo(double local) {
  double from = last_;
  // Latest first: where members drive the same value, the earliest one writes last and its start
  // value stands.
  for (size_t i = entries_.size(); i-- > 0;) {
    const Entry& e = entries_[i];
    if (!e.tween || from < e.start || local > e.start + e.length) continue;
    TweenPtr member = e.tween;
    member->SequenceGoto(std::max(local - e.start, 0.0));
  }
  // Back at the very start, a callback placed at 0 is ahead again.
  last_ = local <= 0 ? -1 : local;
}

}  // namespace eng
