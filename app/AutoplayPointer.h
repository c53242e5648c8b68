#pragma once

#include <deque>
#include <optional>
#include <string>

#include "engine/core/Math.h"
#include "engine/input/Input.h"

namespace app {

// The autoplay bot's finger: the pointer a player's mouse or finger is. A gesture (a tap, a
// drag) is a row of pointer events, each due on a frame of its own; the finger plays them in
// order, one frame's worth each frame, so a drag holds long enough for a potion to lift and
// moves in steps as a hand does. Positions are the pointer's own: 0 .. 1 of the screen from
// the top left.
class AutoplayPointer {
 public:
  // The centre of the shown UI object at that slash path, where a finger touches it.
  static std::optional<eng::Vec2> Centre(const std::string& path);

  // Down now, up a frame later.
  void Tap(eng::Vec2 at);
  // Down at `from`, held `holdFrames` frames, carried to `to` over `moveFrames` frames and
  // lifted there a frame later.
  void Drag(eng::Vec2 from, eng::Vec2 to, int holdFrames, int moveFrames);
  // Whether a gesture is still under way.
  bool Busy() const { return !steps_.empty(); }
  // Frames since the last gesture ended: screens answer a touch over a few frames.
  long long Idle() const { return frame_ - lastEvent_; }
  // Sends this frame's events; called once a frame, before the world's tick.
  void Frame();

 private:
  struct Step {
    long long frame;
    eng::Input::PointerAction action;
    eng::Vec2 at;
  };

  std::deque<Step> steps_;
  long long frame_ = 0;
  long long lastEvent_ = -1000;
};

}  // namespace app
