#pragma once

#include <limits>
#include <vector>

#include "Noise.h"
#include "Shape.h"
#include "Vec2.h"

namespace artgen {

// Building blocks of the effect pictures: spikes, puffy clouds, lightning, petals.
class EffectShapes {
 public:
  // A kite-shaped spike from the centre out to length along angle.
  static Shape spike(Vec2 centre, float angle, float length, float width);
  // A ring of spikes with lengths varied by the noise; no tip goes further out than reach.
  static Shape burst(Vec2 centre, int count, float length, float width, float turn,
                     const Noise& noise, float jitter = 0.35f,
                     float reach = std::numeric_limits<float>::infinity());
  // A cartoon cloud: a body with round lobes around it.
  static Shape cloud(Vec2 centre, float radius, int lobes, const Noise& noise, int seed);
  // A jagged path from a to b, split into segments and pushed sideways by up to sway.
  static std::vector<Vec2> bolt(Vec2 a, Vec2 b, int segments, float sway, const Noise& noise,
                                int seed);
  // A petal shape with a notch at its tip.
  static Shape petal(Vec2 centre, float length, float angle);
  // A crescent: a ring band clipped to the arc from a0 to a1 degrees.
  static Shape arc(Vec2 centre, float radius, float halfWidth, float a0, float a1);
  // A four-pointed twinkle.
  static Shape twinkle(Vec2 centre, float radius, float waist);
};

}  // namespace artgen
