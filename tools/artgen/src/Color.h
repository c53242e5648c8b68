#pragma once

#include <cstdint>

namespace artgen {

// A straight (not premultiplied) colour with channels in 0..1.
struct Color {
  float r = 0.0f;
  float g = 0.0f;
  float b = 0.0f;
  float a = 1.0f;

  constexpr Color() = default;
  constexpr Color(float rIn, float gIn, float bIn, float aIn = 1.0f)
      : r(rIn), g(gIn), b(bIn), a(aIn) {}

  // 0xRRGGBB, fully opaque.
  static constexpr Color hex(std::uint32_t rgb, float alpha = 1.0f) {
    return {static_cast<float>((rgb >> 16) & 0xff) / 255.0f,
            static_cast<float>((rgb >> 8) & 0xff) / 255.0f, static_cast<float>(rgb & 0xff) / 255.0f,
            alpha};
  }

  Color withAlpha(float alpha) const { return {r, g, b, alpha}; }
  // Towards black (amount 0..1), keeping a little saturation like an ink wash.
  Color darker(float amount) const;
  // Towards white (amount 0..1).
  Color lighter(float amount) const;
  // Shadow tone: darker and shifted a little towards violet, as flat-shaded art does.
  Color shade(float amount) const;
};

Color mix(Color a, Color b, float t);

}  // namespace artgen
