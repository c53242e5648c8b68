#pragma once

#include "Shape.h"
#include "Vec2.h"

namespace artgen {

// Loose, waving shapes: ribbon tails, ponytails, sash ends.
class Cloth {
 public:
  // A ribbon from anchor along dir, tapering from r0 to r1, waving sideways by wave (px)
  // with the given phase (0..1 over one flap).
  static Shape tail(Vec2 anchor, Vec2 dir, float length, float r0, float r1, float wave,
                    float phase, float curl = 0.0f);
  // A point part of the way along a three-point chain (0 at a, 1 at c).
  static Vec2 along(Vec2 a, Vec2 b, Vec2 c, float t);
};

}  // namespace artgen
