/*
 * Paints a mountain temple stage from back to front on one canvas. draw() alternates ridges with
 * mist, sets the pagoda and pines among them, and then calls templeWall() and flagstones(), which
 * meet 2 pixels below the horizon. Heights are canvas coordinates with y growing downwards, so
 * things are built upwards by subtracting from their foot. pine() stands apart from the stage: it
 * takes its place, size, colour and seed from the caller.
 */
#include "MountainTemple.h"

#include <cmath>
#include <vector>

#include "Backdrop.h"
#include "Noise.h"

namespace artgen {

namespace {

const Color kInk = Color::hex(0x2a2220);
const Color kVermilion = Color::hex(0xc8402a);

}  // namespace

void MountainTemple::pine(Canvas& c, Vec2 foot, float height, Color crown, int seed) {
  const Noise n(static_cast<std::uint32_t>(seed));
  std::vector<Vec2> trunk;
  for (int i = 0; i <= 4; ++i) {
    const float t = static_cast<float>(i) / 4.0f;
    // Five points climb from the foot to the full height, each pushed sideways by up to 9% of the
    // height. The lowest point is shifted too, so the trunk may start slightly beside foot.
    trunk.push_back(foot + Vec2{(n.random(i) - 0.5f) * height * 0.18f, -height * t});
  }
  // There is one width per trunk point, tapering upwards; a change to the number of points needs a
  // matching change here.
  c.fill(Shape::stroke(trunk, {height * 0.05f, height * 0.04f, height * 0.03f, height * 0.022f,
                               height * 0.015f}),
         kInk);
  // Starting at 1 keeps the foot of the trunk bare. At a height of 100 the lowest crown's
  // half-width is 35 times a factor of 0.8 to 1.2, so 28 to 42, and higher crowns are narrower.
  // They lean left and right in turn, each by a quarter of that width.
  for (int i = 1; i <= 4; ++i) {
    const Vec2 p = trunk[static_cast<std::size_t>(i)];
    const float w = height * (0.42f - 0.07f * i) * (0.8f + 0.4f * n.random(i + 10));
    const float side = (i % 2 == 0 ? 1.0f : -1.0f) * w * 0.25f;
    const Shape layer = Shape::ellipse(p + Vec2{side, 0.0f}, {w, height * 0.07f});
    c.fill(layer.grown(1.2f), kInk);
    c.fill(layer, crown);
    c.fill(Shape::ellipse(p + Vec2{side - w * 0.2f, -height * 0.025f}, {w * 0.55f, height * 0.03f}),
           crown.lighter(0.2f));
  }
}

// Stacks five tiers from the ground up. Tier half-widths shrink from 26 to 12 and heights from 15
// to 11, all times s.
void MountainTemple::pagoda(Canvas& c, Vec2 foot, float s, Color color) {
  float y = foot.y;
  for (int tier = 0; tier < 5; ++tier) {
    const float hw = (26.0f - 3.5f * tier) * s;
    const float h = (15.0f - tier) * s;
    c.fill(Shape::box({foot.x, y - h * 0.5f}, {hw * 0.62f, h * 0.5f}), color.lighter(0.15f));
    const Shape roof = Shape::polygon({{foot.x - hw - 6.0f * s, y - h + 1.0f * s},
                                       {foot.x - hw * 0.55f, y - h - 6.0f * s},
                                       {foot.x + hw * 0.55f, y - h - 6.0f * s},
                                       {foot.x + hw + 6.0f * s, y - h + 1.0f * s},
                                       {foot.x + hw, y - h + 3.0f * s},
                                       {foot.x - hw, y - h + 3.0f * s}});
    c.fill(roof, color);
    // The step is 1 unit less than the height of the roof's top edge, so the next tier's body
    // overlaps the roof below and no gap shows.
    y -= h + 5.0f * s;
  }
  // The spire begins 4 units below the final y, which is still inside the last roof.
  c.fill(Shape::capsule({foot.x, y + 4.0f * s}, {foot.x, y - 14.0f * s}, 1.4f * s), color);
}

void MountainTemple::templeWall(Canvas& c) {
  const float horizon = Backdrop::kHorizon;
  const float w = static_cast<float>(Backdrop::kWidth);
  // A plastered wall with a tiled coping and red posts.
  Backdrop::band(c, horizon - 46.0f, horizon + 2.0f, Color::hex(0xe2d2b4), Color::hex(0xcdb894));
  // The coping reaches 2 pixels down over the plaster and hides the wall's top edge.
  Backdrop::band(c, horizon - 56.0f, horizon - 44.0f, Color::hex(0x4a4a52), Color::hex(0x36363e));
  constexpr int kTiles = 48;
  for (int i = 0; i < kTiles; ++i) {
    const float x = (static_cast<float>(i) + 0.5f) * w / kTiles;
    c.fill(Shape::box({x, horizon - 50.0f}, {2.0f, 6.0f}, 0.0f, 1.0f), Color::hex(0x5e5e68));
  }
  Backdrop::groundLine(c, horizon - 44.0f, 2.0f, kInk, 51, 0.2f);
  constexpr int kPosts = 5;
  for (int i = 0; i < kPosts; ++i) {
    const float x = (static_cast<float>(i) + 0.5f) * w / kPosts;
    // Centre and half-height make the post run from the coping's lower edge to the bottom of the
    // wall.
    const Shape post = Shape::box({x, horizon - 21.0f}, {7.0f, 23.0f});
    c.fill(post.grown(1.5f), kInk);
    c.fill(post, kVermilion);
    c.fill(Shape::box({x - 3.0f, horizon - 21.0f}, {1.8f, 21.0f}), kVermilion.lighter(0.3f));
    // A round window between posts.
    const Vec2 win{x + w / kPosts * 0.5f, horizon - 24.0f};
    c.fill(Shape::circle(win, 12.0f), kInk);
    c.fill(Shape::circle(win, 10.0f), Color::hex(0x7a6a5a));
    // Three bars each way, 5 pixels apart. Their furthest corners lie about 11.6 from the centre,
    // so they stay within the window's 12-pixel ink disc.
    for (int k = -1; k <= 1; ++k) {
      c.fill(Shape::box(win + Vec2{k * 5.0f, 0.0f}, {0.9f, 10.0f}), kInk);
      c.fill(Shape::box(win + Vec2{0.0f, k * 5.0f}, {10.0f, 0.9f}), kInk);
    }
  }
  Backdrop::groundLine(c, horizon + 1.0f, 2.0f, kInk, 52, 0.2f);
}

void MountainTemple::flagstones(Canvas& c) {
  const float horizon = Backdrop::kHorizon;
  const float w = static_cast<float>(Backdrop::kWidth);
  const Noise n(61);
  Backdrop::band(c, horizon + 2.0f, 480.0f, Color::hex(0xbcb4a2), Color::hex(0xa09684));
  float y = horizon + 2.0f;
  int row = 0;
  while (y < 480.0f) {
    // Rows grow from 16 to 23, 30 and so on, so the stones look larger as they come nearer.
    const float h = 16.0f + 7.0f * row;
    const int count = 6 + (row % 2);
    for (int i = 0; i < count; ++i) {
      const float x0 = (static_cast<float>(i) + 0.5f * (row % 2)) * w / count;
      const float x1 = x0 + w / count;
      // A row holds at most 7 stones, so a stride of 17 gives each stone its own noise index.
      const float tone = n.random(row * 17 + i) * 0.08f;
      // The stone is inset by 2 pixels at the sides and 1.5 above and below, so the ground band
      // shows through as joints 4 wide and 3 high.
      const Shape stone = Shape::box({(x0 + x1) * 0.5f, y + h * 0.5f},
                                     {(x1 - x0) * 0.5f - 2.0f, h * 0.5f - 1.5f}, 0.0f, 3.0f);
      c.fill(stone, Color::hex(0xc6bead).darker(tone));
      c.fill(Shape::box({(x0 + x1) * 0.5f, y + 3.0f}, {(x1 - x0) * 0.5f - 6.0f, 1.2f}, 0.0f, 1.0f),
             Color::hex(0xe0d8c8, 0.7f));
    }
    y += h;
    ++row;
  }
  // Moss in the joints near the wall.
  for (int i = 0; i < 30; ++i) {
    const Vec2 p{w * n.random(i + 300), horizon + 6.0f + 30.0f * n.random(i + 400)};
    c.fill(Shape::ellipse(p, {6.0f + 6.0f * n.random(i), 2.0f}), Color::hex(0x7a8a5a, 0.6f));
  }
}

Canvas MountainTemple::draw() {
  Canvas c = Backdrop::blank();
  Backdrop::sky(c, Color::hex(0xf6dfb6), Color::hex(0xeab88a));
  Backdrop::sun(c, {430.0f, 120.0f}, 54.0f, kVermilion);
  Backdrop::ridge(c, 200.0f, 170.0f, 3, Color::hex(0x8a7a7a), Color::hex(0xe0c4a4), 71, 0.35f);
  Backdrop::mist(c, 186.0f, 30.0f, Color::hex(0xf2d8b4, 0.85f));
  // Placed between the two ridges so that the nearer one can cover its foot.
  pagoda(c, {130.0f, 150.0f}, 1.1f, Color::hex(0x6a5a5a));
  Backdrop::ridge(c, 225.0f, 100.0f, 2, Color::hex(0x4e4448), Color::hex(0xb8a090), 72, 0.4f);
  const Noise n(73);
  for (int i = 0; i < 5; ++i) {
    const float x = 853.0f * (static_cast<float>(i) + 0.4f * n.random(i)) / 5.0f;
    // The loop index is also the seed, so each of the five trees gets a trunk and crowns of its
    // own.
    pine(c, {x, 214.0f + 8.0f * n.random(i + 5)}, 50.0f + 20.0f * n.random(i + 9),
         Color::hex(0x3e4a3e), i);
  }
  Backdrop::mist(c, 222.0f, 18.0f, Color::hex(0xf0d4b0, 0.6f));
  templeWall(c);
  flagstones(c);
  Backdrop::paper(c, 0.06f, 92);
  return c;
}

}  // namespace artgen
