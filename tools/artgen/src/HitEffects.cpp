/*
 * Draws the short spark, blast, appearance, death, coin and dust animations frame by frame and
 * hands each frame to the SpriteOutput under a numbered name. Sizes and opacity come from small
 * tables or from a time t that runs from 0 to 1 over the frames. The effects share only the
 * helpers and the output, so their order is free. Smoke and dust are inked on a canvas of their
 * own and then drawn onto the frame at one opacity, so outline and fill fade together.
 */
#include "HitEffects.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "Canvas.h"
#include "EffectShapes.h"
#include "Inker.h"
#include "Noise.h"

namespace artgen {

namespace {

const Color kInk = Color::hex(0x1c1410);
// Clear pixels kept between an effect and the edge of its picture.
constexpr float kClear = 3.0f;

// For example, "spark" and 2 give Sprites/Effects/spark_2; numbering starts at 0.
std::string frameName(const char* effect, int i) {
  return std::string("Sprites/Effects/") + effect + "_" + std::to_string(i);
}

// Callers treat r as the outer reach: half of it is the disc, and the soft edge takes up the rest.
void glow(Canvas& c, Vec2 p, float r, Color col) {
  c.fill(Shape::circle(p, r * 0.5f), col, r);
}

Inker::Style fxInk() {
  Inker::Style s;
  s.inkWidth = 2.0f;
  s.light = {-0.45f, -0.89f};  // y down: light from the upper left
  s.shadowDepth = 6.0f;
  s.lightDepth = 3.0f;
  return s;
}

}  // namespace

void HitEffects::writeAll(SpriteOutput& out) {
  spark(out);
  bigSpark(out);
  blast(out);
  appear(out);
  death(out);
  coinSparkle(out);
  dust(out);
}

void HitEffects::spark(SpriteOutput& out) {
  const Noise noise(11);
  // The tables are read by frame number and need an entry for each of the four frames. The rays
  // are longest in the third frame, while their width and the white core shrink all along.
  const float lens[] = {34.0f, 56.0f, 58.0f, 44.0f};
  const float widths[] = {12.0f, 10.0f, 6.0f, 3.0f};
  const float cores[] = {20.0f, 14.0f, 7.0f, 2.0f};
  const float fades[] = {1.0f, 1.0f, 0.8f, 0.45f};
  for (int i = 0; i < 4; ++i) {
    Canvas c(128, 128);
    const Vec2 m{64.0f, 64.0f};
    glow(c, m, 46.0f + 6.0f * i, Color::hex(0xffb040, 0.45f * fades[i]));
    // The limit is half the canvas less the 2 px added by the rim and the clear margin: 64 - 2 - 3
    // = 59.
    const Shape rays = EffectShapes::burst(m, 10, lens[i], widths[i], 8.0f * i, noise, 0.35f,
                                           64.0f - 2.0f - kClear);
    c.fill(rays.grown(2.0f), Color::hex(0xff7a20, fades[i]));
    c.fill(rays, Color::hex(0xfff2b0, fades[i]));
    // The shock ring waits for the second frame, then widens and thins: radii 32, 46 and 60 with
    // widths 2.7, 1.9 and 1.1.
    if (i >= 1) {
      c.fill(Shape::ring(m, 18.0f + 14.0f * i, 3.5f - 0.8f * i),
             Color::hex(0xffffff, 0.8f * fades[i]));
    }
    c.fill(Shape::circle(m, cores[i]), Color::hex(0xffffff, fades[i]), 3.0f);
    out.save(frameName("spark", i), c);
  }
}

void HitEffects::bigSpark(SpriteOutput& out) {
  const Noise noise(23);
  const float lens[] = {60.0f, 92.0f, 96.0f, 80.0f};
  const float widths[] = {22.0f, 18.0f, 10.0f, 5.0f};
  const float cores[] = {34.0f, 24.0f, 12.0f, 4.0f};
  const float fades[] = {1.0f, 1.0f, 0.85f, 0.5f};
  for (int i = 0; i < 4; ++i) {
    Canvas c(192, 192);
    const Vec2 m{96.0f, 96.0f};
    glow(c, m, 70.0f + 8.0f * i, Color::hex(0xff6a20, 0.5f * fades[i]));
    const Shape outer = EffectShapes::burst(m, 12, lens[i], widths[i], 4.0f * i, noise, 0.35f,
                                            96.0f - 3.0f - kClear);
    c.fill(outer.grown(3.0f), kInk.withAlpha(0.85f * fades[i]));
    c.fill(outer, Color::hex(0xff3a1a, fades[i]));
    // Twelve rays stand 30 degrees apart, so the extra 15 degrees turn the inner rays into the
    // gaps between the outer ones.
    const Shape inner =
        EffectShapes::burst(m, 12, lens[i] * 0.62f, widths[i] * 0.6f, 4.0f * i + 15.0f, noise);
    c.fill(inner, Color::hex(0xffe070, fades[i]));
    if (i >= 1) {
      c.fill(Shape::ring(m, 30.0f + 20.0f * i, 5.0f - 1.2f * i),
             Color::hex(0xfff4d0, 0.85f * fades[i]));
    }
    c.fill(Shape::circle(m, cores[i]), Color::hex(0xffffff, fades[i]), 4.0f);
    out.save(frameName("bigspark", i), c);
  }
}

void HitEffects::blast(SpriteOutput& out) {
  // The blast bursts up from the ground under the bomb: its foot point is near the bottom.
  const Vec2 pivot{0.5f, 0.12f};
  const Noise noise(37);
  for (int i = 0; i < 6; ++i) {
    Canvas c(256, 256);
    Inker ink(c, fxInk());
    const Vec2 m{128.0f, 150.0f};
    const float t = static_cast<float>(i) / 5.0f;
    if (i == 0) {
      // The flash centre sits low, so the bottom edge limits how far it reaches.
      const float room = 256.0f - m.y - kClear;
      glow(c, m, room, Color::hex(0xfff0c0, 0.8f));
      c.fill(EffectShapes::burst(m, 14, 100.0f, 18.0f, 0.0f, noise, 0.35f, room),
             Color::hex(0xffffff, 0.9f));
      c.fill(Shape::circle(m, 40.0f), Color::hex(0xffffff), 6.0f);
      out.save(frameName("blast", i), c, pivot);
      continue;
    }
    // Full opacity holds up to t = 0.5 and then drops: 0.84 at 0.6, 0.52 at 0.8 and 0.2 in the
    // last frame.
    const float fade = 1.0f - std::max(0.0f, t - 0.5f) * 1.6f;
    const float r = 60.0f + 50.0f * t;
    // Smoke rises and greys as the fire dies.
    const Color smoke = mix(Color::hex(0x6a5a50), Color::hex(0x9a9088), t);
    const Vec2 up{0.0f, -30.0f * t};
    Shape puff;
    for (int k = 0; k < 5; ++k) {
      // The five lobes sit at -170, -130, -90, -50 and -10 degrees, which is the upper half
      // because y points down here.
      const Vec2 p = m + up + Vec2::fromAngle(-90.0f + (k - 2) * 40.0f) * (r * 0.55f);
      // As k stays below 5, k + i * 5 gives each lobe of each frame a number of its own.
      puff = puff | EffectShapes::cloud(p, r * 0.42f, 6, noise, k + i * 5);
    }
    Canvas smokeLayer(256, 256);
    Inker smokeInk(smokeLayer, fxInk());
    smokeInk.part(puff, Material::of(smoke, 0.3f, 0.2f), 1.5f);
    c.draw(smokeLayer, {0.0f, 0.0f}, 1.0f, fade);
    // The fire shrinks while the smoke spreads: its radius goes from about 47 to 39 to 28 px in
    // frames 1 to 3, and later frames have none.
    if (i <= 3) {
      const float fr = r * (0.85f - 0.18f * i);
      const Shape fire = EffectShapes::cloud(m + up * 0.5f, fr, 7, noise, 40 + i);
      ink.part(fire, Material{Color::hex(0xff8a1a), Color::hex(0xd83a14), Color::hex(0xffe070)},
               2.0f);
      ink.inlay(EffectShapes::cloud(m + up * 0.5f, fr * 0.55f, 6, noise, 60 + i),
                Material{Color::hex(0xffe27a), Color::hex(0xffb030), Color::hex(0xffffff)}, 1.0f);
    }
    // Embers and flying debris, thrown up and sideways (the ground stops the rest).
    for (int k = 0; k < 8; ++k) {
      // With random() between 0 and 1 the angles run from 160 to 380 degrees, the upper half plus
      // 20 degrees below it on each side. The picks depend on k alone, so an ember keeps its
      // direction and only moves outwards as t grows.
      const float a = 160.0f + 220.0f * noise.random(k * 3 + 1);
      const float d = (60.0f + 30.0f * noise.random(k * 5 + 2)) * (0.5f + 0.8f * t);
      const Vec2 p = m + Vec2::fromAngle(a) * d;
      c.fill(Shape::circle(p, 4.0f * (1.0f - t) + 1.0f), Color::hex(0xffc040, fade));
    }
    out.save(frameName("blast", i), c, pivot);
  }
}

void HitEffects::appear(SpriteOutput& out) {
  const Noise noise(41);
  for (int i = 0; i < 5; ++i) {
    Canvas c(192, 192);
    const float t = static_cast<float>(i) / 4.0f;
    const Vec2 m{96.0f, 120.0f};
    Canvas layer(192, 192);
    Inker ink(layer, fxInk());
    // A ring of ink smoke bursting outwards from the feet.
    Shape ring;
    for (int k = 0; k < 7; ++k) {
      // Seven lobes from 180 to 360 degrees form an arch over m. Its half-width grows from 30 to
      // 68 px and its height from 14 to 54.
      const float a = 180.0f + 180.0f * static_cast<float>(k) / 6.0f;
      const Vec2 p = m + Vec2{std::cos(toRadians(a)) * (30.0f + 38.0f * t),
                              std::sin(toRadians(a)) * (14.0f + 40.0f * t)};
      ring = ring | EffectShapes::cloud(p, 20.0f + 8.0f * t - 6.0f * t * t, 5, noise, k + i * 7);
    }
    ink.part(ring, Material::of(Color::hex(0xe8e0d0), 0.35f, 0.3f), 1.2f);
    // Squaring t keeps the smoke dense early on: opacity is still 0.81 in the middle frame and
    // 0.25 in the last.
    c.draw(layer, {0.0f, 0.0f}, 1.0f, 1.0f - 0.75f * t * t);
    for (int k = 0; k < 4; ++k) {
      // The sideways place depends on k only, so each twinkle climbs straight up as t grows.
      const Vec2 p = m + Vec2{(noise.random(k) - 0.5f) * 120.0f,
                              -30.0f - 70.0f * noise.random(k + 9) * (0.4f + t)};
      c.fill(EffectShapes::twinkle(p, 10.0f * (1.0f - t) + 3.0f, 2.5f),
             Color::hex(0xfff8d0, 1.0f - t * 0.6f));
    }
    out.save(frameName("appear", i), c);
  }
}

void HitEffects::death(SpriteOutput& out) {
  const Noise noise(53);
  for (int i = 0; i < 5; ++i) {
    Canvas c(192, 192);
    const float t = static_cast<float>(i) / 4.0f;
    Canvas layer(192, 192);
    Inker ink(layer, fxInk());
    Shape puff;
    for (int k = 0; k < 6; ++k) {
      const float a = 360.0f * static_cast<float>(k) / 6.0f + 20.0f * t;
      // The lobes drift from 20 to 48 px away from a centre that itself climbs 30 px, while the
      // whole ring turns by 20 degrees.
      const Vec2 p = Vec2{96.0f, 120.0f - 30.0f * t} + Vec2::fromAngle(a) * (20.0f + 28.0f * t);
      puff = puff | EffectShapes::cloud(p, 22.0f + 10.0f * t, 5, noise, k + i * 11);
    }
    ink.part(puff, Material::of(Color::hex(0x4a3e52), 0.4f, 0.35f), 1.4f);
    c.draw(layer, {0.0f, 0.0f}, 1.0f, 1.0f - 0.8f * t * t);
    // Spirit wisps leaving the body.
    for (int k = 0; k < 3; ++k) {
      // The wisps go straight onto the frame and not onto the smoke layer, so they fade at their
      // own rate, from 0.8 to 0.2. Each starts 12 px higher than the one before.
      const Vec2 p{70.0f + 26.0f * k, 110.0f - 64.0f * t - 12.0f * k};
      c.fill(Shape::circle(p, 6.0f - 3.0f * t), Color::hex(0xd8c8ff, 0.8f - 0.6f * t), 4.0f);
    }
    out.save(frameName("death", i), c);
  }
}

void HitEffects::coinSparkle(SpriteOutput& out) {
  const float sizes[] = {10.0f, 24.0f, 16.0f, 6.0f};
  for (int i = 0; i < 4; ++i) {
    Canvas c(64, 64);
    const Vec2 m{32.0f, 32.0f};
    // The cap takes effect in the second frame only: 24 * 1.6 = 38.4 would pass the edge, so 32 -
    // 3 = 29 is used.
    glow(c, m, std::min(sizes[i] * 1.6f, 32.0f - kClear), Color::hex(0xffe080, 0.5f));
    c.fill(EffectShapes::twinkle(m, sizes[i], sizes[i] * 0.18f), Color::hex(0xfff6c8));
    c.fill(EffectShapes::twinkle(m, sizes[i] * 0.55f, sizes[i] * 0.12f).moved({0.0f, 0.0f}),
           Color::hex(0xffffff));
    out.save(frameName("coinsparkle", i), c);
  }
}

void HitEffects::dust(SpriteOutput& out) {
  const Noise noise(67);
  for (int i = 0; i < 3; ++i) {
    Canvas c(128, 64);
    Canvas layer(128, 64);
    Inker ink(layer, fxInk());
    const float t = static_cast<float>(i) / 2.0f;
    Shape puff;
    for (int side = -1; side <= 1; side += 2) {
      for (int k = 0; k < 2; ++k) {
        // The sign of side mirrors the puffs. In the last frame the outer lobe sits 44 px from the
        // middle with a size of 13, and the sum of 57 still fits the half-width of 64.
        const Vec2 p{64.0f + side * (16.0f + 16.0f * t + 12.0f * k), 48.0f - 6.0f * t - 4.0f * k};
        puff = puff |
               EffectShapes::cloud(p, 11.0f + 5.0f * t - 3.0f * k, 5, noise, k + side * 3 + i * 9);
      }
    }
    ink.part(puff, Material::of(Color::hex(0xcdb28a), 0.3f, 0.3f), 0.8f);
    c.draw(layer, {0.0f, 0.0f}, 1.0f, 1.0f - 0.55f * t);
    out.save(frameName("dust", i), c, Vec2{0.5f, 0.1f});
  }
}

}  // namespace artgen
