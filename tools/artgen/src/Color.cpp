/*
 * Blends and tones straight RGBA colours channel by channel; the tone methods keep the alpha they
 * were given.
 */
#include "Color.h"

#include <algorithm>

namespace artgen {

Color mix(Color a, Color b, float t) {
  return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t,
          a.a + (b.a - a.a) * t};
}

Color Color::darker(float amount) const {
  const float k = 1.0f - std::clamp(amount, 0.0f, 1.0f);
  return {r * k, g * k, b * k, a};
}

Color Color::lighter(float amount) const {
  return mix(*this, Color{1.0f, 1.0f, 1.0f, a}, std::clamp(amount, 0.0f, 1.0f));
}

Color Color::shade(float amount) const {
  // At amount 1 this goes half way to violet, then darker() leaves 40% of each channel.
  const Color cool = mix(*this, Color{0.22f, 0.16f, 0.32f, a}, amount * 0.5f);
  return cool.darker(amount * 0.6f);
}

}  // namespace artgen
