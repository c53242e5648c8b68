#pragma once

#include <cmath>
#include <string>
#include <vector>

#include "engine/core/Message.h"

namespace eng {

// A sprite shown from a time of the clip on, until the next key.
struct AnimKey {
  float time = 0;  // seconds from the clip's start
  std::string sprite;
};

// Something a clip does once each time its playback passes the event's time.
struct AnimEvent {
  enum class Kind { Call, Activate, Deactivate };
  float time = 0;  // seconds from the clip's start
  double at = 0;   // the same as a fraction of the clip's length
  Kind kind = Kind::Call;
  std::string name;  // the method to call, or the child path to switch on or off
  MessageArg arg;
};

// One animation: its length, whether it loops, the sprites it shows on one target (the animated
// object or a child of it, "body") and its events. Read from the animator files, then shared
// read-only by every animator that plays it.
struct AnimationClip {
  std::string name;
  float length = 1;
  bool loop = false;
  std::string target;             // child path of the sprite; empty for the animated object itself
  std::vector<AnimKey> keys;      // sorted by time
  std::vector<AnimEvent> events;  // sorted by time

  // Sorts keys and events and fills in the events' normalised times.
  void Finish();

  // The fraction of one pass reached at a state's normalised time: looping clips wrap, the
  // others hold their last frame.
  double PassFraction(double normalizedTime) const {
    if (!loop) return normalizedTime < 1 ? normalizedTime : 1;
    return normalizedTime - std::floor(normalizedTime);
  }

  // The index of the key shown at a normalised time; -1 when the clip has no keys.
  int KeyAt(double normalizedTime) const;

  // Calls fn(event, normalisedTimeOfThePass) for every event passed while the normalised time
  // moves from `from` to `to` (from excluded unless includeFrom), in order, once per pass.
  // fn returns false to stop early (an event changed what plays).
  template <class F>
  void ForEachEventBetween(double from, double to, bool includeFrom, F&& fn) const;

  // A long frame or a fast state can pass many loops at once; beyond this many passes the
  // earlier ones are skipped, so a runaway speed cannot stall the frame.
  static constexpr int kMaxPassesPerStep = 64;
};

template <class F>
void AnimationClip::ForEachEventBetween(double from, double to, bool includeFrom, F&& fn) const {
  if (events.empty() || to < from) return;
  auto passed = [&](double x) { return (x > from || (includeFrom && x == from)) && x <= to; };
  if (!loop) {
    for (const AnimEvent& e : events) {
      if (passed(e.at) && !fn(e, e.at)) return;
    }
    return;
  }
  double firstPass = std::floor(from);
  double lastPass = std::floor(to);
  if (lastPass - firstPass > kMaxPassesPerStep) firstPass = lastPass - kMaxPassesPerStep;
  for (double pass = firstPass; pass <= lastPass; pass += 1) {
    for (const AnimEvent& e : events) {
      double x = pass + e.at;
      if (passed(x) && !fn(e, x)) return;
    }
  }
}

}  // namespace eng
