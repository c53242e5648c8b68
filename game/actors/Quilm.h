#pragma once

#include "engine/core/Math.h"

namespace wf {

// Clamps and axis distances used across the game. The bounds are tested in a fixed order, so
// a minimum above the maximum gives a defined answer instead of undefined behaviour.
class Quilm {
 public:
  // maxValue when value >= maxValue, else minValue when value <= minValue, else value.
  static float Clamp(float value, float minValue, float maxValue);
  // maxValue when value >= maxValue, else value when value > minValue, else minValue.
  static int Clamp(int value, int minValue, int maxValue);
  static float ClampMin(float value, float minValue);
  static int ClampMin(int value, int minValue);
  static float ClampMax(float value, float maxValue);
  static int ClampMax(int value, int maxValue);
  static float GetDisX(eng::Vec3 pos1, eng::Vec3 pos2);
  static float GetDisY(eng::Vec3 pos1, eng::Vec3 pos2);
};

}  // namespace wf
