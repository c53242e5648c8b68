#pragma once

#include "Color.h"

namespace artgen {

// The three tones of a flat-shaded surface.
struct Material {
  Color base;
  Color shadow;
  Color light;

  static Material of(Color base, float shadowAmount = 0.38f, float lightAmount = 0.38f) {
    return {base, base.shade(shadowAmount), base.lighter(lightAmount)};
  }
  // The same surface further from the viewer (limbs on the far side).
  Material behind(float amount = 0.18f) const {
    return {base.shade(amount), shadow.shade(amount), light.shade(amount)};
  }
};

}  // namespace artgen
