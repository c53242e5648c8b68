/*
 * Steps an index by gathered time, carrying the excess over: at speed 10, a timer of 0.13 leaves
 * 0.03.
 */
#include "game/actors/FrameClock.h"

namespace wf {

void FrameClock::Advance(float& timer, int& index, int count, float speed, float dt) {
  timer += dt;
  if (speed > 0) {
    float frameTime = 1 / speed;
    if (timer > frameTime) {
      timer -= frameTime;
      ++index;
    }
  }
  if (index >= count || index < 0) index = 0;
}

}  // namespace wf
