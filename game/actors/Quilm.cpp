/*
 * Stateless numeric helpers: clamps that test their bounds in a fixed order, and absolute
 * distances along one axis.
 */
#include "game/actors/Quilm.h"

#include <cmath>

namespace wf {

float Quilm::Clamp(float value, float minValue, float maxValue) {
  // The maximum is tested first, which decides the result when the bounds cross: with a minimum of
  // 10 and a maximum of 3, the value 5 gives 3 but the value 1 gives 10.
  if (value >= maxValue) return maxValue;
  if (value <= minValue) return minValue;
  return value;
}

int Quilm::Clamp(int value, int minValue, int maxValue) {
  if (value >= maxValue) return maxValue;
  if (value > minValue) return value;
  return minValue;
}

float Quilm::ClampMin(float value, float minValue) {
  return value > minValue ? value : minValue;
}

int Quilm::ClampMin(int value, int minValue) {
  return value > minValue ? value : minValue;
}

float Quilm::ClampMax(float value, float maxValue) {
  return value < maxValue ? value : maxValue;
}

int Quilm::ClampMax(int value, int maxValue) {
  return value < maxValue ? value : maxValue;
}

float Quilm::GetDisX(eng::Vec3 pos1, eng::Vec3 pos2) {
  return std::fabs(pos1.x - pos2.x);
}

float Quilm::GetDisY(eng::Vec3 pos1, eng::Vec3 pos2) {
  return std::fabs(pos1.y - pos2.y);
}

}  // namespace wf
