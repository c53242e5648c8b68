/*
 * Paints scenery layers onto a canvas the caller passes in, mostly by giving fillColumns two
 * functions: where each column starts and what colour a pixel below that start gets. Nothing is
 * kept between calls, so the order of the calls is the stacking order, and paper belongs last
 * because it rescales the colours already there.
 */
#include "Backdrop.h"

#include <algorithm>
#include <cmath>

namespace artgen {

Canvas Backdrop::blank() {
  Canvas c(kWidth, kHeight);
  c.setWrapX(true);
  return c;
}

float Backdrop::noiseAt(const Noise& n, float x, float y, int cells, int octaves) {
  // The 853-pixel width maps onto exactly `cells` noise cells, and the same count is handed on as
  // the period. A caller that stretches x by a whole number, as ridge does with 3, still joins up
  // at the side edges.
  const float s = static_cast<float>(cells) / static_cast<float>(kWidth);
  return n.fractal({x * s, y * s}, octaves, cells);
}

void Backdrop::sky(Canvas& c, Color top, Color bottom) {
  const Noise n(5);
  c.fillColumns([](float) { return 0.0f; },
                [&](float x, float y) {
                  const float t = std::clamp(y / kHorizon, 0.0f, 1.0f);
                  const float wash = noiseAt(n, x, y * 2.2f, 6, 3) * 0.05f;
                  // Mixing a squared and a linear ramp makes the change slower near the top:
                  // halfway to the horizon the mix is 0.15 + 0.2 = 0.35 before the wash.
                  return mix(top, bottom, std::clamp(t * t * 0.6f + t * 0.4f + wash, 0.0f, 1.0f));
                });
}

void Backdrop::sun(Canvas& c, Vec2 centre, float radius, Color color) {
  c.fill(Shape::circle(centre, radius * 1.6f), color.withAlpha(0.18f), radius * 1.4f);
  c.fill(Shape::circle(centre, radius), color.withAlpha(0.85f), 2.0f);
}

void Backdrop::ridge(Canvas& c, float baseY, float amplitude, int cycles, Color crest, Color foot,
                     int seed, float roughness) {
  const Noise n(static_cast<std::uint32_t>(seed));
  const float w = static_cast<float>(kWidth);
  const float p1 = n.random(1) * 6.28f;
  const float p2 = n.random(2) * 6.28f;
  auto height = [=, &n](float x) {
    const float u = x / w * 2.0f * kPi;
    float s = 0.6f * std::sin(u * cycles + p1) + 0.4f * std::sin(u * cycles * 2 + p2);
    // Moves the wave from -1..1 to 0..1. The power below then widens the valleys and narrows the
    // peaks; its clamp matters because a negative base would give NaN.
    s = 0.5f + 0.5f * s;
    const float peaks = std::pow(std::clamp(s, 0.0f, 1.0f), 1.6f);
    const float grit = noiseAt(n, x, 0.0f, cycles * 8, 3) * roughness;
    // With baseY 215 and amplitude 120, the clamp keeps the crest between rows 71 and 239.
    return baseY - amplitude * std::clamp(peaks + grit, -0.2f, 1.2f);
  };
  c.fillColumns(height, [&](float x, float y) {
    const float depth = std::clamp((y - height(x)) / (amplitude * 1.2f + 1.0f), 0.0f, 1.0f);
    const float streak = noiseAt(n, x * 3.0f, y * 0.3f, cycles * 24, 2) * 0.08f;
    return mix(crest, foot, std::clamp(depth + streak, 0.0f, 1.0f));
  });
}

void Backdrop::mist(Canvas& c, float y, float halfHeight, Color color) {
  const float top = y - halfHeight;
  c.fillColumns([top](float) { return top; },
                [=](float, float py) {
                  const float d = std::fabs(py - y) / std::max(halfHeight, 1.0f);
                  const float a = std::clamp(1.0f - d, 0.0f, 1.0f);
                  return color.withAlpha(color.a * a * a);
                });
}

void Backdrop::band(Canvas& c, float y0, float y1, Color top, Color bottom) {
  c.fillColumns([y0](float) { return y0; },
                [=](float, float py) {
                  // The column runs on below the band, so rows past y1 must come out transparent.
                  if (py > y1) return Color{0, 0, 0, 0};
                  return mix(top, bottom,
                             std::clamp((py - y0) / std::max(y1 - y0, 1.0f), 0.0f, 1.0f));
                });
}

void Backdrop::paper(Canvas& c, float strength, int seed) {
  const Noise n(static_cast<std::uint32_t>(seed));
  c.mapPixels([&](int x, int y, Color col) {
    const float fx = static_cast<float>(x);
    const float fy = static_cast<float>(y);
    const float blotch = noiseAt(n, fx, fy, 10, 3);
    const float fibre = noiseAt(n, fx * 1.5f, fy * 4.0f, 120, 1);
    const float grain = n.random(x * 7919 + y * 104729 % 7907) - 0.5f;
    const float k = 1.0f + strength * (0.7f * blotch + 0.2f * fibre + 0.25f * grain);
    return Color{col.r * k, col.g * k, col.b * k, col.a};
  });
}

void Backdrop::groundLine(Canvas& c, float y, float width, Color color, int seed, float wobble) {
  const Noise n(static_cast<std::uint32_t>(seed));
  const float w = width;
  c.fillColumns([&](float x) { return y + noiseAt(n, x, y, 12, 2) * wobble * 2.0f - w * 0.5f; },
                [&](float x, float py) {
                  // Has to match the centre used for the column start, so the noise is sampled at
                  // the fixed y, not at py.
                  const float centre = y + noiseAt(n, x, y, 12, 2) * wobble * 2.0f;
                  const float thin = 0.6f + 0.4f * noiseAt(n, x, 0.0f, 40, 1);
                  const float d = std::fabs(py - centre) - w * 0.5f * thin;
                  // The edge fades over one pixel: width 3 with thin at 0.6 is solid up to 0.4
                  // pixels from the centre and gone at 1.4.
                  return color.withAlpha(color.a * std::clamp(0.5f - d, 0.0f, 1.0f));
                });
}

}  // namespace artgen
