/*
 * Paints the river town from back to front on one canvas, where y grows downwards. draw() lays
 * sky, sun, ridges and mist first, then calls houses(), water(), junk() twice and wharf(), and
 * ends with lanterns and paper texture. Later layers cover the lower edges of earlier ones, so the
 * calls can't be reordered freely. Variation comes from Noise objects with fixed seeds, looked up
 * by index.
 */
#include "RiverPort.h"

#include <cmath>
#include <vector>

#include "Backdrop.h"
#include "Noise.h"

namespace artgen {

namespace {

// Shared by houses() and water(), which must agree on where the land ends.
constexpr float kWaterTop = 206.0f;
const Color kInk = Color::hex(0x2a2420);

}  // namespace

void RiverPort::houses(Canvas& c) {
  const Noise n(17);
  const float w = static_cast<float>(Backdrop::kWidth);
  constexpr int kHouses = 9;
  for (int i = 0; i < kHouses; ++i) {
    // Houses are placed in nine equal slots, each pushed along by a random part of its slot. The
    // lookups at i, i + 10, i + 20 and i + 30 stay apart only while there are at most ten houses.
    const float x = (static_cast<float>(i) + 0.3f * n.random(i)) * w / kHouses;
    const float hw = 28.0f + 14.0f * n.random(i + 10);
    const float h = 26.0f + 22.0f * n.random(i + 20);
    // The walls reach 2 pixels below the water's top; water() is painted afterwards and hides
    // their feet, so no gap can show.
    const float base = kWaterTop + 2.0f;
    const Color wall = mix(Color::hex(0xb8b4a8), Color::hex(0xd8d0bc), n.random(i + 30));
    c.fill(Shape::box({x, base - h * 0.5f}, {hw, h * 0.5f}), wall);
    // Upswept roof.
    const float top = base - h;
    // The eaves stick out 10 pixels past the walls, and their tips lie 3 pixels above the
    // underside, which gives the upward sweep.
    const Shape roof = Shape::polygon({{x - hw - 10.0f, top + 2.0f},
                                       {x - hw * 0.6f, top - 14.0f},
                                       {x + hw * 0.6f, top - 14.0f},
                                       {x + hw + 10.0f, top + 2.0f},
                                       {x + hw + 4.0f, top + 5.0f},
                                       {x - hw - 4.0f, top + 5.0f}});
    c.fill(roof, Color::hex(0x5a6470));
    for (int k = 0; k < 2; ++k) {
      // Two windows, half of hw to the left and right of the centre.
      const float wx = x - hw * 0.5f + hw * k;
      c.fill(Shape::box({wx, base - h * 0.45f}, {5.0f, 6.0f}), Color::hex(0xe8b860, 0.9f));
    }
  }
}

void RiverPort::water(Canvas& c) {
  const float horizon = Backdrop::kHorizon;
  Backdrop::band(c, kWaterTop, horizon, Color::hex(0x86a8b8), Color::hex(0x3e6e88));
  const Noise n(19);
  const float w = static_cast<float>(Backdrop::kWidth);
  for (int row = 0; row < 7; ++row) {
    // Seven rows from y 214 to 262. Nearer rows hold more and larger ripples: the count grows from
    // 10 to 22 and the length from 10 to 46, which gives depth.
    const float y = kWaterTop + 8.0f + 8.0f * row;
    const int count = 10 + row * 2;
    for (int i = 0; i < count; ++i) {
      // The stride of 40 is larger than the longest row of 22, so no two ripples share a random
      // value.
      const float x = (static_cast<float>(i) + n.random(row * 40 + i)) * w / count;
      const float len = 10.0f + 6.0f * row;
      c.fill(Shape::capsule({x, y}, {x + len, y}, 0.8f + 0.15f * row), Color::hex(0xe0f0f4, 0.6f));
    }
  }
}

// The hull's flat bottom lies on waterline, and heights are subtracted from it because y grows
// downwards. Lengths scale with size: at 0.75 the taller mast tops out 75 pixels above the
// waterline. The seed only varies the tint of the sails.
void RiverPort::junk(Canvas& c, float x, float waterline, float size, int seed) {
  const Noise n(static_cast<std::uint32_t>(seed));
  const float s = size;
  const Shape hull = Shape::polygon({{x - 60.0f * s, waterline - 16.0f * s},
                                     {x - 40.0f * s, waterline},
                                     {x + 44.0f * s, waterline},
                                     {x + 64.0f * s, waterline - 20.0f * s},
                                     {x + 40.0f * s, waterline - 10.0f * s},
                                     {x - 44.0f * s, waterline - 10.0f * s}});
  // A grown copy in ink under the fill leaves a rim of 1.5 pixels, which stays the same at any
  // size. The sails below use the same method.
  c.fill(hull.grown(1.5f), kInk);
  c.fill(hull, Color::hex(0x6a4a30));
  for (int m = 0; m < 2; ++m) {
    // The first mast is the taller one, left of the centre with the wider sail; the second stands
    // to the right.
    const float mx = x + (m == 0 ? -10.0f : 26.0f) * s;
    const float top = waterline - (m == 0 ? 100.0f : 70.0f) * s;
    c.fill(Shape::capsule({mx, waterline - 10.0f * s}, {mx, top}, 1.6f * s), kInk);
    const float sw = (m == 0 ? 34.0f : 24.0f) * s;
    const Shape sail = Shape::polygon({{mx - sw * 0.9f, top + 6.0f * s},
                                       {mx + sw * 0.6f, top + 2.0f * s},
                                       {mx + sw * 0.8f, waterline - 18.0f * s},
                                       {mx - sw, waterline - 16.0f * s}});
    c.fill(sail.grown(1.5f), kInk);
    c.fill(sail, Color::hex(0xc86a40).lighter(0.15f * n.random(m)));
    // Four battens at fifths of the sail's height, each rising slightly to the right.
    for (int b = 1; b < 5; ++b) {
      const float t = static_cast<float>(b) / 5.0f;
      const float y = top + 4.0f * s + (waterline - 18.0f * s - top) * t;
      c.fill(Shape::capsule({mx - sw * 0.95f, y}, {mx + sw * 0.7f, y - 2.0f * s}, 0.9f),
             kInk.withAlpha(0.8f));
    }
  }
  // A soft dark patch just under the hull seats the boat on the water.
  c.fill(Shape::ellipse({x, waterline + 3.0f}, {64.0f * s, 3.0f * s}), Color::hex(0x2a4a60, 0.35f),
         3.0f);
}

void RiverPort::wharf(Canvas& c) {
  const float horizon = Backdrop::kHorizon;
  const float w = static_cast<float>(Backdrop::kWidth);
  const Noise n(23);
  Backdrop::band(c, horizon, 480.0f, Color::hex(0xb48a5e), Color::hex(0x9a7048));
  // Planks run along the wharf; rows widen towards the viewer.
  float y = horizon + 10.0f;
  int row = 0;
  // Rows are 12, 17, 22 pixels high and so on. The loop tests only where a row starts, so the last
  // one may run past 480.
  while (y < 480.0f) {
    const float h = 12.0f + 5.0f * row;
    Backdrop::groundLine(c, y, 2.0f, Color::hex(0x5a3c24, 0.8f), 30 + row, 0.6f);
    const int joints = 5 + row % 3;
    for (int j = 0; j < joints; ++j) {
      // Odd rows shift by a quarter of the joint spacing, so seams don't line up from row to row.
      // There are at most 7 joints, so the stride of 10 keeps the lookups apart.
      const float x =
          (static_cast<float>(j) + n.random(row * 10 + j) * 0.5f + 0.25f * (row % 2)) * w / joints;
      c.fill(Shape::box({x, y + h * 0.5f}, {1.0f, h * 0.5f - 1.0f}), Color::hex(0x5a3c24, 0.7f));
      c.fill(Shape::circle({x + 5.0f, y + h * 0.5f}, 1.4f), Color::hex(0x3a2818, 0.8f));
    }
    // Grain streaks.
    for (int k = 0; k < 6; ++k) {
      const float gx = w * n.random(row * 31 + k);
      c.fill(Shape::capsule({gx, y + h * (0.3f + 0.1f * (k % 3))},
                            {gx + 40.0f + 30.0f * n.random(k), y + h * 0.45f}, 0.6f),
             Color::hex(0xd0a878, 0.5f));
    }
    y += h;
    ++row;
  }
  // The wharf's edge with mooring posts and a rope.
  c.fill(Shape::box({w * 0.5f, horizon + 3.0f}, {w, 5.0f}), Color::hex(0x6a4a2e));
  Backdrop::groundLine(c, horizon - 2.0f, 2.0f, kInk, 41, 0.3f);
  constexpr int kPosts = 4;
  for (int i = 0; i < kPosts; ++i) {
    const float x = (static_cast<float>(i) + 0.5f) * w / kPosts;
    // The post stands from 28 pixels above the horizon to 12 below it, straddling the wharf's
    // edge.
    const Shape post = Shape::box({x, horizon - 8.0f}, {7.0f, 20.0f}, 0.0f, 3.0f);
    c.fill(post.grown(1.5f), kInk);
    c.fill(post, Color::hex(0x7a5434));
    c.fill(Shape::box({x - 2.5f, horizon - 8.0f}, {2.0f, 18.0f}, 0.0f, 1.0f), Color::hex(0xa07850));
    // Each rope runs to where the next post will stand. That post is painted afterwards and covers
    // the rope's end; the last rope simply leaves the picture at the right.
    const float next = (static_cast<float>(i) + 1.5f) * w / kPosts;
    std::vector<Vec2> rope;
    for (int k = 0; k <= 10; ++k) {
      const float t = static_cast<float>(k) / 10.0f;
      // The sine is 0 at both posts and 1 halfway, so the rope sags 10 pixels in the middle.
      rope.push_back({x + (next - x) * t, horizon - 20.0f + 10.0f * std::sin(t * kPi)});
    }
    c.fill(Shape::stroke(rope, {2.0f}), Color::hex(0xd8c090));
  }
}

Canvas RiverPort::draw() {
  Canvas c = Backdrop::blank();
  Backdrop::sky(c, Color::hex(0xefe6cc), Color::hex(0xdfd6bc));
  Backdrop::sun(c, {210.0f, 80.0f}, 30.0f, Color::hex(0xf4d090));
  Backdrop::ridge(c, 180.0f, 110.0f, 2, Color::hex(0x9aa6b2), Color::hex(0xd8d6c8), 21, 0.2f);
  Backdrop::mist(c, 175.0f, 22.0f, Color::hex(0xeee8d4, 0.8f));
  Backdrop::ridge(c, 205.0f, 50.0f, 4, Color::hex(0x7a8898), Color::hex(0xc4c8c4), 22, 0.3f);
  houses(c);
  // Water has to follow the houses, whose feet it covers, and precede the junks, which float on
  // it.
  water(c);
  // The larger junk also has the lower waterline, which makes it read as the nearer one.
  junk(c, 250.0f, 244.0f, 0.75f, 3);
  junk(c, 690.0f, 236.0f, 0.55f, 4);
  wharf(c);
  // Red lanterns strung over the wharf.
  const float w = static_cast<float>(Backdrop::kWidth);
  std::vector<Vec2> string;
  for (int k = 0; k <= 40; ++k) {
    const float t = static_cast<float>(k) / 40.0f;
    // The absolute sine makes three loops, tied at y 30 and sagging to 56.
    string.push_back({w * t, 30.0f + 26.0f * std::fabs(std::sin(t * kPi * 3.0f))});
  }
  c.fill(Shape::stroke(string, {1.2f}), kInk);
  for (int k = 0; k < 6; ++k) {
    // Lanterns hang at twelfths 1, 3, 5, 7, 9 and 11 of the width, two to a loop. There the sine's
    // size is about 0.71, so all six centres lie near y 62. The height formula repeats the
    // string's plus 14, so change both together.
    const float t = (static_cast<float>(k) + 0.5f) / 6.0f;
    const Vec2 p{w * t, 30.0f + 26.0f * std::fabs(std::sin(t * kPi * 3.0f)) + 14.0f};
    const Shape lantern = Shape::ellipse(p, {10.0f, 13.0f});
    c.fill(lantern.grown(1.5f), kInk);
    c.fill(lantern, Color::hex(0xd8382a));
    c.fill(Shape::ellipse(p + Vec2{-3.0f, -3.0f}, {3.0f, 6.0f}), Color::hex(0xf08a60));
    c.fill(Shape::box(p + Vec2{0.0f, -13.0f}, {6.0f, 2.0f}), kInk);
    c.fill(Shape::box(p + Vec2{0.0f, 13.0f}, {6.0f, 2.0f}), kInk);
    c.fill(Shape::capsule(p + Vec2{0.0f, 15.0f}, p + Vec2{0.0f, 24.0f}, 1.0f),
           Color::hex(0xe8b040));
  }
  // Last, so that the texture lies over the whole picture.
  Backdrop::paper(c, 0.06f, 91);
  return c;
}

}  // namespace artgen
