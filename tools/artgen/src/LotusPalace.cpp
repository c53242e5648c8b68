/*
 * Paints a palace stage onto one canvas from back to front. draw() lays down sky, sun, ridge and
 * mist, then calls halls(), pond() and terrace(), each filling over what is already there, and
 * finishes with the paper texture. The layers share fixed heights with y growing downwards: the
 * halls stand at 214, where the pond begins, and the terrace overlaps the pond's lower edge at the
 * horizon. Scatter is looked up by index from Noise objects with fixed seeds.
 */
#include "LotusPalace.h"

#include <cmath>
#include <vector>

#include "Backdrop.h"
#include "Noise.h"

namespace artgen {

namespace {

const Color kInk = Color::hex(0x2a1c22);
const Color kMagenta = Color::hex(0xc83a78);
const Color kGold = Color::hex(0xe0b040);

}  // namespace

// Five petals fan out at -146, -118, -90, -62 and -34 degrees, where -90 points up the canvas.
// They are drawn from left to right, so each later petal overlaps the one before.
void LotusPalace::lotus(Canvas& c, Vec2 centre, float size) {
  const float s = size;
  for (int i = -2; i <= 2; ++i) {
    const float a = -90.0f + 28.0f * i;
    const Vec2 d = Vec2::fromAngle(a);
    const Shape petal = Shape::ellipse(centre + d * (s * 0.55f), {s * 0.62f, s * 0.26f}, a);
    // The outline is the same shape grown and filled with ink first, leaving a rim once the petal
    // covers it. The 1.2 is not scaled by size, so small flowers have relatively heavier outlines.
    c.fill(petal.grown(1.2f), kInk);
    // In C++ -1 % 2 is -1 and not 0, so the test still alternates across negative i: petals -2, 0
    // and 2 are the deeper pink.
    c.fill(petal, i % 2 == 0 ? Color::hex(0xf08ab8) : Color::hex(0xf8b8d4));
    c.fill(Shape::ellipse(centre + d * (s * 0.75f), {s * 0.3f, s * 0.1f}, a), Color::hex(0xffe0ee));
  }
  // Drawn last so that it hides where the petals meet.
  c.fill(Shape::ellipse(centre + Vec2{0.0f, s * 0.1f}, {s * 0.5f, s * 0.18f}),
         Color::hex(0x5a8a4a));
}

void LotusPalace::halls(Canvas& c) {
  const float w = static_cast<float>(Backdrop::kWidth);
  const float base = 214.0f;
  // Two great halls and a gate per segment, roofs with upturned eaves and gold ridges.
  struct Hall {
    float x;
    float hw;
    float h;
  };
  // Each entry holds the centre x, the half-width and the height.
  const Hall halls[] = {{180.0f, 120.0f, 70.0f}, {520.0f, 70.0f, 46.0f}, {730.0f, 110.0f, 62.0f}};
  for (const Hall& hall : halls) {
    // For a height of 70, top is 144, the wall covers 158 to 214 and the roof's lower edge lies at
    // 165, so the roof hides the wall's top 7 pixels. It therefore has to be drawn after the wall
    // and columns.
    const float top = base - hall.h;
    c.fill(Shape::box({hall.x, base - hall.h * 0.4f}, {hall.hw * 0.8f, hall.h * 0.4f}),
           Color::hex(0xd8b8a8));
    // The outermost columns stand at 0.72 of the half-width, just inside the wall's 0.8.
    for (int k = -3; k <= 3; ++k) {
      c.fill(
          Shape::box({hall.x + k * hall.hw * 0.24f, base - hall.h * 0.4f}, {2.5f, hall.h * 0.4f}),
          Color::hex(0xa84a4a));
    }
    const float eave = hall.hw + 24.0f;
    const Shape roof = Shape::polygon({{hall.x - eave, top + hall.h * 0.25f},
                                       {hall.x - eave + 14.0f, top + hall.h * 0.15f},
                                       {hall.x - hall.hw * 0.5f, top - 8.0f},
                                       {hall.x + hall.hw * 0.5f, top - 8.0f},
                                       {hall.x + eave - 14.0f, top + hall.h * 0.15f},
                                       {hall.x + eave, top + hall.h * 0.25f},
                                       {hall.x + eave - 18.0f, top + hall.h * 0.3f},
                                       {hall.x - eave + 18.0f, top + hall.h * 0.3f}});
    c.fill(roof, Color::hex(0x5a4a6a));
    c.fill(Shape::box({hall.x, top - 9.0f}, {hall.hw * 0.52f, 2.5f}), kGold);
    c.fill(Shape::circle({hall.x - hall.hw * 0.52f, top - 11.0f}, 4.0f), kGold);
    c.fill(Shape::circle({hall.x + hall.hw * 0.52f, top - 11.0f}, 4.0f), kGold);
  }
  (void)w;
}

void LotusPalace::pond(Canvas& c) {
  const float horizon = Backdrop::kHorizon;
  Backdrop::band(c, 214.0f, horizon, Color::hex(0x9ab8b0), Color::hex(0x5a8a84));
  const Noise n(43);
  const float w = static_cast<float>(Backdrop::kWidth);
  for (int i = 0; i < 22; ++i) {
    // Each pad owns one of 22 equal slots and shifts by at most 0.7 of a slot, so the pads look
    // scattered without bunching up.
    const Vec2 p{w * (static_cast<float>(i) + n.random(i) * 0.7f) / 22.0f,
                 226.0f + 36.0f * n.random(i + 30)};
    // Pads lower on the canvas are nearer and larger: y = 226 gives a radius of about 9.9, y = 262
    // about 15.7.
    const float r = 8.0f + 8.0f * (p.y - 214.0f) / 50.0f;
    // The cut-out sector reaches 1.2 radii, past the rim, so the notch is open at the edge.
    const Shape pad = Shape::ellipse(p, {r, r * 0.32f}) - Shape::sector(p, r * 1.2f, -20.0f, 10.0f);
    c.fill(pad.grown(1.0f), Color::hex(0x2a4a3a));
    c.fill(pad, Color::hex(0x5a9a5a));
    if (i % 3 == 0) lotus(c, p + Vec2{2.0f, -r * 0.35f}, r * 0.9f);
  }
  for (int i = 0; i < 14; ++i) {
    const float x = w * (static_cast<float>(i) + n.random(i + 70)) / 14.0f;
    const float y = 220.0f + 40.0f * n.random(i + 80);
    c.fill(Shape::capsule({x, y}, {x + 18.0f, y}, 0.8f), Color::hex(0xe8f4f0, 0.6f));
  }
}

void LotusPalace::terrace(Canvas& c) {
  const float horizon = Backdrop::kHorizon;
  const float w = static_cast<float>(Backdrop::kWidth);
  // A marble balustrade along the pond.
  Backdrop::band(c, horizon - 14.0f, horizon + 4.0f, Color::hex(0xf0e8e0), Color::hex(0xd8ccc4));
  Backdrop::groundLine(c, horizon - 14.0f, 2.0f, kInk, 81, 0.2f);
  constexpr int kBalusters = 14;
  for (int i = 0; i < kBalusters; ++i) {
    // The half-step offset leaves half a gap at both ends, so the spacing carries on evenly when
    // segments are placed side by side.
    const float x = (static_cast<float>(i) + 0.5f) * w / kBalusters;
    const Shape post = Shape::box({x, horizon - 18.0f}, {5.0f, 14.0f}, 0.0f, 2.0f);
    c.fill(post.grown(1.2f), kInk);
    c.fill(post, Color::hex(0xf4eee8));
    c.fill(Shape::circle({x, horizon - 34.0f}, 5.5f).grown(1.2f), kInk);
    c.fill(Shape::circle({x, horizon - 34.0f}, 5.5f), kGold);
  }
  Backdrop::band(c, horizon + 4.0f, 480.0f, Color::hex(0xe6dcd2), Color::hex(0xcfc0b4));
  // Polished tiles in widening rows.
  float y = horizon + 4.0f;
  int row = 0;
  // Rows are 18, 26, 34 and so on tall, which suggests depth. Only a row's top is tested, so the
  // last one may extend past 480.
  while (y < 480.0f) {
    const float h = 18.0f + 8.0f * row;
    Backdrop::groundLine(c, y, 1.5f, Color::hex(0x9a8a86, 0.7f), 90 + row, 0.2f);
    const int count = 8;
    for (int i = 0; i < count; ++i) {
      // Odd rows shift by half a tile, so joints do not line up from row to row.
      const float x = (static_cast<float>(i) + 0.5f * (row % 2)) * w / count;
      c.fill(Shape::box({x, y + h * 0.5f}, {0.8f, h * 0.5f}), Color::hex(0x9a8a86, 0.6f));
      c.fill(Shape::ellipse({x + w / count * 0.5f, y + h * 0.35f}, {w / count * 0.3f, 1.5f}),
             Color::hex(0xffffff, 0.35f), 2.0f);
    }
    y += h;
    ++row;
  }
  // The long carpet down the middle of the terrace, gold-bordered.
  const float c0 = 330.0f;
  const float c1 = 400.0f;
  // The carpet goes over the finished tiles, and its gold borders are laid inside its own edges.
  Backdrop::band(c, c0, c1, kMagenta.darker(0.05f), kMagenta.darker(0.15f));
  Backdrop::band(c, c0, c0 + 5.0f, kGold, kGold.darker(0.1f));
  Backdrop::band(c, c1 - 5.0f, c1, kGold, kGold.darker(0.1f));
  constexpr int kMarks = 8;
  for (int i = 0; i < kMarks; ++i) {
    const Vec2 m{(static_cast<float>(i) + 0.5f) * w / kMarks, (c0 + c1) * 0.5f};
    for (int k = 0; k < 4; ++k) {
      // An ellipse looks the same after half a turn, so four of them at 45-degree steps make an
      // eight-pointed star.
      c.fill(Shape::ellipse(m, {11.0f, 4.0f}, 45.0f * k), kGold.withAlpha(0.8f));
    }
    c.fill(Shape::circle(m, 3.0f), kMagenta.lighter(0.4f));
  }
  Backdrop::groundLine(c, c0, 1.5f, kInk, 95, 0.1f);
  Backdrop::groundLine(c, c1, 1.5f, kInk, 96, 0.1f);
}

Canvas LotusPalace::draw() {
  Canvas c = Backdrop::blank();
  Backdrop::sky(c, Color::hex(0xf7e8d8), Color::hex(0xeed2c4));
  Backdrop::sun(c, {300.0f, 70.0f}, 34.0f, Color::hex(0xf4a0b8));
  Backdrop::ridge(c, 170.0f, 90.0f, 2, Color::hex(0xb8a4b4), Color::hex(0xe8d8d4), 31, 0.2f);
  Backdrop::mist(c, 168.0f, 24.0f, Color::hex(0xf6e8e0, 0.8f));
  halls(c);
  // This mist softens the foot of the halls, so it belongs after them and before the pond.
  Backdrop::mist(c, 205.0f, 14.0f, Color::hex(0xf6e8e0, 0.6f));
  pond(c);
  terrace(c);
  Backdrop::paper(c, 0.05f, 93);
  return c;
}

}  // namespace artgen
