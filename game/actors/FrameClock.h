#pragma once

namespace wf {

// The frame advance shared by the sprite-sequence players: at most one frame per tick once more
// than 1 / speed seconds have gathered, wrapping to the first frame after the last.
class FrameClock {
 public:
  // Adds dt to timer and moves index on when a frame is due; keeps index inside 0 .. count - 1.
  // A speed of 0 or less holds the current frame.
  static void Advance(float& timer, int& index, int count, float speed, float dt);
};

}  // namespace wf
