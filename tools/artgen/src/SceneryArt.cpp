/*
 * Draws twelve pieces of scenery and saves each as its own sprite. writeAll() hands a canvas size
 * and a painter to save(), which sets up the view, runs the painter, outlines the result and
 * writes it with its pivot on the foot line. The painters share one frame: x 0 is the middle of
 * the picture, y 0 is the ground and y grows upwards. Within a painter later parts cover earlier
 * ones, so the order of the calls is part of the drawing.
 */
#include "SceneryArt.h"

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "Noise.h"

namespace artgen {

namespace {

// Room under the foot line for what dips into the ground (bases, ink rims, the outline), so
// nothing touches the bottom edge.
constexpr float kFootMargin = 8.0f;

const Color kWood = Color::hex(0x9a6a3e);
const Color kDarkWood = Color::hex(0x6a4428);
const Color kStone = Color::hex(0xb0aaa0);
const Color kRed = Color::hex(0xc8382a);
const Color kGold = Color::hex(0xe0b040);

// One style for all the pictures, so ink width and shading depth match across the set whatever the
// canvas size.
Inker::Style sceneryInk() {
  Inker::Style s;
  s.inkWidth = 2.0f;
  s.shadowDepth = 6.0f;
  s.lightDepth = 2.5f;
  return s;
}

// The canvas and inker live only for this call, so paint must finish its work before returning and
// keep no reference to them.
void save(SpriteOutput& out, const char* name, int w, int h,
          const std::function<void(Inker&)>& paint) {
  Canvas c(w, h);
  View v;
  // The origin goes to the middle of the foot line. For the 320 by 340 tree that is pixel 160,
  // 332, counted from the top left.
  v.origin = {w * 0.5f, static_cast<float>(h) - kFootMargin};
  v.yUp = true;
  c.setView(v);
  Inker ink(c, sceneryInk());
  paint(ink);
  // The outline follows the finished silhouette, so it has to come after all painting.
  c.outlineSilhouette(Color::hex(0x1c1410), 1.0f);
  // The pivot names the same point as the view's origin, as fractions with the height counted from
  // the bottom: 8 / 340, about 0.024, for the tree. Changing one without the other would make
  // sprites float or sink.
  out.save(std::string("Sprites/Scenery/") + name, c,
           Vec2{0.5f, kFootMargin / static_cast<float>(h)});
}

// Cuts a shape flat at the foot line: trunks and stalks go into the ground, not below it.
Shape aboveGround(const Shape& s) {
  // The box covers y 0 to 2000 and x -1000 to 1000, so the cut is at the ground; a shape beyond
  // those bounds would lose its outer parts too.
  return s & Shape::box({0.0f, 1000.0f}, {1000.0f, 1000.0f});
}

// Wood grain: a few thin dark strokes along a board.
void grain(Inker& ink, Vec2 a, Vec2 b, float spread, int lines) {
  const Vec2 side = (b - a).normalized().perp();
  for (int i = 0; i < lines; ++i) {
    // Spreads the strokes evenly about the board's axis: 3 lines over 30 give -15, 0 and 15. The
    // max() avoids dividing by zero for a single line, which then lies at -15.
    const float off = (static_cast<float>(i) / std::max(1, lines - 1) - 0.5f) * spread;
    // Each stroke starts and ends a little further along than the one before, so the ends look
    // uneven. From the seventh line on, a stroke would run past b.
    ink.canvas().fill(Shape::capsule(lerp(a, b, 0.1f + 0.05f * i) + side * off,
                                     lerp(a, b, 0.7f + 0.06f * i) + side * off, 0.6f),
                      kDarkWood.withAlpha(0.6f));
  }
}

}  // namespace

void SceneryArt::writeAll(SpriteOutput& out) {
  // Each picture holds its drawing whole with a few clear pixels on every side.
  save(out, "tree", 320, 340, tree);
  // A size must hold the painter's extent above the foot margin. The tallest stalk ends near 412
  // with its rounded tip, and 430 leaves 422 above the foot line.
  save(out, "bamboo", 200, 430, bamboo);
  save(out, "lamp", 90, 160, lamp);
  save(out, "lantern", 100, 200, lantern);
  save(out, "crate", 100, 96, crate);
  save(out, "sign", 120, 140, sign);
  save(out, "rock", 160, 100, rock);
  save(out, "fence", 224, 104, fence);
  save(out, "barrel", 80, 110, barrel);
  save(out, "statue", 130, 180, statue);
  save(out, "banner", 100, 290, banner);
  save(out, "pillar", 90, 330, pillar);
}

void SceneryArt::tree(Inker& ink) {
  const Noise n(7);
  // A gnarled pine: a leaning trunk, two boughs and flat cloud-like crowns.
  const Shape trunk =
      aboveGround(Shape::stroke({{0.0f, 0.0f}, {-12.0f, 80.0f}, {8.0f, 160.0f}, {-6.0f, 230.0f}},
                                {18.0f, 14.0f, 10.0f, 6.0f}));
  // The boughs begin well above the ground, so only the trunk needs the cut at the foot line.
  const Shape bough1 =
      Shape::stroke({{-10.0f, 120.0f}, {-60.0f, 150.0f}, {-100.0f, 160.0f}}, {8.0f, 5.0f, 3.0f});
  const Shape bough2 =
      Shape::stroke({{4.0f, 170.0f}, {60.0f, 200.0f}, {100.0f, 205.0f}}, {7.0f, 4.0f, 3.0f});
  const Material bark = Material::of(Color::hex(0x6a4a36));
  // Joined into one shape before inking, so that bark and boughs share one rim with no lines
  // across the joints.
  ink.part(bough1 | bough2 | trunk, bark, 1.4f);
  ink.line({-4.0f, 30.0f}, {-10.0f, 90.0f}, 1.2f, 0.8f);
  ink.line({6.0f, 120.0f}, {2.0f, 170.0f}, 1.0f, 0.6f);
  const Material needles = Material::of(Color::hex(0x3e6a44), 0.35f, 0.3f);
  const Vec2 crowns[] = {
      {-100.0f, 168.0f}, {100.0f, 212.0f}, {-8.0f, 246.0f}, {-40.0f, 200.0f}, {45.0f, 165.0f}};
  const float sizes[] = {46.0f, 50.0f, 56.0f, 36.0f, 30.0f};
  // crowns and sizes are read by the same index; a new crown needs an entry in both and a higher
  // limit here.
  for (int i = 0; i < 5; ++i) {
    Shape crown = Shape::ellipse(crowns[i], {sizes[i], sizes[i] * 0.38f});
    for (int k = 0; k < 4; ++k) {
      // Four puffs at -0.75, -0.25, 0.25 and 0.75 of the crown's size, raised above its centre by
      // uneven amounts, give a bumpy top over a flat base.
      const Vec2 p = crowns[i] + Vec2{(static_cast<float>(k) - 1.5f) * sizes[i] * 0.5f,
                                      sizes[i] * 0.18f + 6.0f * n.random(i * 4 + k)};
      crown = crown | Shape::circle(p, sizes[i] * 0.3f);
    }
    ink.part(crown, needles, 2.0f);
  }
  // A low green mound hides the trunk's straight cut. It dips 2 below the foot line, which the
  // foot margin allows for.
  ink.part(Shape::ellipse({0.0f, 4.0f}, {30.0f, 6.0f}), Material::of(Color::hex(0x5a7a3a)), 0.5f);
}

void SceneryArt::bamboo(Inker& ink) {
  const Material green = Material::of(Color::hex(0x6a9a4e));
  const float xs[] = {-26.0f, 4.0f, 30.0f};
  const float tops[] = {360.0f, 405.0f, 330.0f};
  const float leans[] = {-14.0f, 6.0f, 18.0f};
  // The three arrays are read in step, one entry per stalk. The middle stalk is the thickest and
  // tallest, and the outer two take the behind() shade.
  for (int s = 0; s < 3; ++s) {
    const Vec2 base{xs[s], 0.0f};
    const Vec2 tip{xs[s] + leans[s], tops[s]};
    const float w = s == 1 ? 9.0f : 7.5f;
    ink.part(aboveGround(Shape::capsule(base, tip, w, w * 0.8f)),
             s == 1 ? green : green.behind(0.15f), 0.9f);
    // Joints at ninths of the stalk, with none at the base or the tip.
    for (int k = 1; k < 9; ++k) {
      const Vec2 p = lerp(base, tip, static_cast<float>(k) / 9.0f);
      ink.line(p + Vec2{-w, 0.0f}, p + Vec2{w, 0.0f}, 1.8f, 1.8f);
      // Leaves grow only from the fourth joint up, on every second joint, and change sides each
      // time. On the first stalk joints 4 and 8 bear them on the right and joint 6 on the left.
      if (k >= 4 && (k + s) % 2 == 0) {
        const float side = (k + s) % 4 == 0 ? 1.0f : -1.0f;
        for (int l = 0; l < 3; ++l) {
          // The left angles mirror the right ones: -15, -40 and -65 against 195, 220 and 245. All
          // point below the horizontal, so the leaves droop.
          const float a = side > 0 ? -15.0f - 25.0f * l : 195.0f + 25.0f * l;
          const Vec2 d = Vec2::fromAngle(a);
          const Vec2 root = p + Vec2{side * w, 0.0f};
          // A kite 44 long, widest at 18 from the root, where it measures 9 across.
          const Shape leaf = Shape::polygon({root, root + d * 18.0f + d.perp() * 4.5f,
                                             root + d * 44.0f, root + d * 18.0f - d.perp() * 4.5f});
          ink.part(leaf, Material::of(Color::hex(0x5a8e44)), 0.5f);
        }
      }
    }
  }
}

void SceneryArt::lamp(Inker& ink) {
  // A stone garden lamp: base, post, fire box, roof and finial.
  const Material stone = Material::of(kStone);
  // The blocks meet or overlap so that no gap shows: base 0 to 16, post 14 to 66, shelf 65 to 75,
  // fire box 75 to 105, roof from 104 and finial from 123. Changing one height means moving what
  // stands above it.
  ink.part(Shape::box({0.0f, 8.0f}, {30.0f, 8.0f}, 0.0f, 2.0f), stone, 1.0f);
  ink.part(Shape::box({0.0f, 40.0f}, {10.0f, 26.0f}, 0.0f, 2.0f), stone, 1.0f);
  ink.part(Shape::box({0.0f, 70.0f}, {26.0f, 5.0f}, 0.0f, 2.0f), stone, 0.8f);
  ink.part(Shape::box({0.0f, 90.0f}, {18.0f, 15.0f}, 0.0f, 2.0f), stone, 1.0f);
  ink.canvas().fill(Shape::box({0.0f, 90.0f}, {9.0f, 9.0f}, 0.0f, 1.5f), Color::hex(0xffc860));
  // The halo comes before the roof, which then covers the light that spills upwards.
  ink.canvas().fill(Shape::circle({0.0f, 90.0f}, 18.0f), Color::hex(0xffc860, 0.35f), 14.0f);
  ink.part(
      Shape::polygon({{-38.0f, 104.0f}, {38.0f, 104.0f}, {14.0f, 124.0f}, {-14.0f, 124.0f}}, 1.5f),
      stone, 1.2f);
  ink.part(Shape::circle({0.0f, 130.0f}, 7.0f), stone, 0.5f);
}

void SceneryArt::lantern(Inker& ink) {
  // A red paper lantern hanging from a bent wooden post.
  const Material wood = Material::of(kDarkWood);
  ink.part(Shape::box({-20.0f, 90.0f}, {4.0f, 90.0f}, 0.0f, 1.5f), wood, 0.6f);
  ink.part(Shape::box({-4.0f, 176.0f}, {20.0f, 3.5f}, 0.0f, 1.5f), wood, 0.5f);
  ink.part(Shape::box({-20.0f, 4.0f}, {14.0f, 4.0f}, 0.0f, 1.5f), wood, 0.5f);
  // The cord drops from the arm to y 160, which is the top of the paper body: centre 136 plus 24.
  ink.line({12.0f, 173.0f}, {12.0f, 160.0f}, 1.2f, 1.2f);
  const Vec2 c{12.0f, 136.0f};
  ink.part(Shape::ellipse(c, {20.0f, 24.0f}), Material::of(kRed, 0.35f, 0.4f), 2.0f);
  // The ribs spread slightly towards the bottom, from 9 to 11 units off the middle.
  for (int k = -1; k <= 1; ++k)
    ink.line(c + Vec2{k * 9.0f, 22.0f}, c + Vec2{k * 11.0f, -22.0f}, 0.8f, 0.8f);
  ink.part(Shape::box(c + Vec2{0.0f, 24.0f}, {10.0f, 3.0f}), Material::of(Color::hex(0x2a2420)),
           0.3f);
  ink.part(Shape::box(c + Vec2{0.0f, -24.0f}, {10.0f, 3.0f}), Material::of(Color::hex(0x2a2420)),
           0.3f);
  ink.part(Shape::capsule(c + Vec2{0.0f, -27.0f}, c + Vec2{0.0f, -44.0f}, 1.8f),
           Material::of(kGold), 0.3f);
  // Painted last and nearly transparent, so the glow tints the lantern as well as the air around
  // it.
  ink.canvas().fill(Shape::circle(c, 26.0f), Color::hex(0xffb060, 0.25f), 18.0f);
}

void SceneryArt::crate(Inker& ink) {
  const Material wood = Material::of(kWood);
  // The outline is kept because the brace and rails below are cut with it, which stops them from
  // sticking out of the crate.
  const Shape box = Shape::box({0.0f, 38.0f}, {42.0f, 38.0f}, 0.0f, 2.0f);
  ink.part(box, wood, 2.0f);
  for (int k = 0; k < 3; ++k) {
    // Board seams fall at y 24, 50 and 76. The last is the crate's top edge, and the rail from 68
    // to 76 covers it.
    const float y = 12.0f + 26.0f * k;
    ink.line({-40.0f, y + 12.0f}, {40.0f, y + 12.0f}, 1.0f, 1.0f);
  }
  ink.part(Shape::capsule({-34.0f, 8.0f}, {34.0f, 68.0f}, 5.0f) & box,
           Material::of(kDarkWood.lighter(0.2f)), 0.6f);
  ink.part(Shape::box({0.0f, 72.0f}, {42.0f, 4.0f}) & box, Material::of(kDarkWood.lighter(0.2f)),
           0.4f);
  ink.part(Shape::box({0.0f, 4.0f}, {42.0f, 4.0f}) & box, Material::of(kDarkWood.lighter(0.2f)),
           0.4f);
  // Comes after the brace, so the grain runs over it too, at heights 25, 40 and 55.
  grain(ink, {-36.0f, 40.0f}, {36.0f, 40.0f}, 30.0f, 3);
}

void SceneryArt::sign(Inker& ink) {
  const Material wood = Material::of(kWood);
  ink.part(Shape::box({0.0f, 50.0f}, {5.0f, 50.0f}, 0.0f, 1.5f), Material::of(kDarkWood), 0.6f);
  // The board is tilted by 3 degrees, but the marks below are given in picture coordinates; moving
  // or turning the board means moving them as well.
  const Shape board = Shape::box({0.0f, 96.0f}, {50.0f, 24.0f}, -3.0f, 3.0f);
  ink.part(board, wood, 1.6f);
  // Brush characters, as plain ink marks.
  ink.line({-30.0f, 108.0f}, {-12.0f, 106.0f}, 3.0f, 2.0f);
  ink.line({-22.0f, 112.0f}, {-22.0f, 86.0f}, 3.0f, 1.6f);
  ink.line({-30.0f, 92.0f}, {-14.0f, 96.0f}, 2.6f, 1.6f);
  ink.line({4.0f, 110.0f}, {10.0f, 84.0f}, 3.0f, 1.5f);
  ink.line({0.0f, 98.0f}, {28.0f, 100.0f}, 3.0f, 2.0f);
  ink.line({22.0f, 110.0f}, {30.0f, 86.0f}, 2.6f, 1.6f);
  // Covers the foot of the post, as the ground patches of the tree and the banner do.
  ink.part(Shape::ellipse({0.0f, 2.0f}, {16.0f, 4.0f}), Material::of(Color::hex(0x7a6a4a)), 0.3f);
}

void SceneryArt::rock(Inker& ink) {
  const Shape body = Shape::polygon({{-62.0f, 5.0f},
                                     {-58.0f, 30.0f},
                                     {-30.0f, 62.0f},
                                     {8.0f, 74.0f},
                                     {40.0f, 56.0f},
                                     {64.0f, 22.0f},
                                     {60.0f, 5.0f}},
                                    6.0f);
  ink.part(body, Material::of(Color::hex(0x9a958c), 0.4f, 0.3f), 3.0f);
  ink.line({-20.0f, 60.0f}, {-6.0f, 30.0f}, 1.6f, 0.8f);
  ink.line({20.0f, 52.0f}, {34.0f, 26.0f}, 1.4f, 0.6f);
  // The patch low on the left and the two small stones come last, so they overlap the lower edge
  // of the rock. The stones rest at about ground level.
  ink.part(Shape::ellipse({-40.0f, 18.0f}, {14.0f, 5.0f}), Material::of(Color::hex(0x7a8a4a)),
           0.3f);
  ink.part(Shape::circle({52.0f, 9.0f}, 9.0f) | Shape::circle({-64.0f, 8.0f}, 7.0f),
           Material::of(Color::hex(0x8a857c)), 0.6f);
}

void SceneryArt::fence(Inker& ink) {
  const Material wood = Material::of(Color::hex(0xb89060));
  for (int i = 0; i < 7; ++i) {
    // Seven pickets from x -90 to 90, each 14 wide with gaps of 16.
    const float x = -90.0f + 30.0f * i;
    // Even pickets are 8 taller than odd ones, so with the 9 unit point they end at 87 and 79.
    const float h = 70.0f + (i % 2 == 0 ? 8.0f : 0.0f);
    ink.part(Shape::polygon(
                 {{x - 7.0f, 0.0f}, {x + 7.0f, 0.0f}, {x + 7.0f, h}, {x, h + 9.0f}, {x - 7.0f, h}},
                 1.0f),
             wood, 0.8f);
  }
  // The rails follow the pickets so that they lie across them, and reach 7 past the outer pickets
  // on both sides.
  ink.part(Shape::box({0.0f, 52.0f}, {104.0f, 5.0f}, 0.0f, 2.0f),
           Material::of(kDarkWood.lighter(0.25f)), 0.5f);
  ink.part(Shape::box({0.0f, 22.0f}, {104.0f, 5.0f}, 0.0f, 2.0f),
           Material::of(kDarkWood.lighter(0.25f)), 0.5f);
}

void SceneryArt::barrel(Inker& ink) {
  // The box gives the straight ends and the ellipse adds the belly, widening the half width from
  // 30 to 34 in the middle.
  const Shape body = Shape::box({0.0f, 44.0f}, {30.0f, 42.0f}, 0.0f, 12.0f) |
                     Shape::ellipse({0.0f, 44.0f}, {34.0f, 40.0f});
  ink.part(body, Material::of(Color::hex(0x8a5e3a)), 2.0f);
  for (float y : {16.0f, 72.0f}) {
    // Cutting each hoop with the body grown by 1 makes it follow the belly and stand out slightly
    // from the staves.
    ink.part(Shape::box({0.0f, y}, {34.0f, 4.0f}) & body.grown(1.0f),
             Material::of(Color::hex(0x6a7078)), 0.5f);
  }
  // The stave lines spread from 11 to 13 apart towards the top, and the lid drawn next covers the
  // barrel's upper edge.
  for (int k = -2; k <= 2; ++k) ink.line({k * 11.0f, 8.0f}, {k * 13.0f, 80.0f}, 0.9f, 0.9f);
  ink.part(Shape::ellipse({0.0f, 86.0f}, {26.0f, 5.0f}), Material::of(Color::hex(0x5a3e26)), 0.3f);
}

void SceneryArt::statue(Inker& ink) {
  // A guardian lion on a plinth.
  const Material stone = Material::of(Color::hex(0x9aa096), 0.4f, 0.35f);
  ink.part(Shape::box({0.0f, 18.0f}, {50.0f, 18.0f}, 0.0f, 2.0f), stone, 1.2f);
  // This slab ends at y 45. The legs are painted later and overlap it a little, so the lion stands
  // firmly on the plinth.
  ink.part(Shape::box({0.0f, 40.0f}, {56.0f, 5.0f}, 0.0f, 2.0f), stone, 0.6f);
  ink.part(Shape::ellipse({-10.0f, 82.0f}, {34.0f, 38.0f}), stone, 1.6f);         // body
  ink.part(Shape::capsule({-30.0f, 48.0f}, {-34.0f, 80.0f}, 8.0f), stone, 0.8f);  // hind leg
  ink.part(Shape::capsule({14.0f, 46.0f}, {16.0f, 96.0f}, 8.5f), stone, 0.8f);    // fore leg
  Shape mane = Shape::circle({14.0f, 128.0f}, 26.0f);
  // Eight curls, 45 degrees apart, are merged with the mane before inking, so one lobed outline
  // surrounds them all.
  for (int k = 0; k < 8; ++k)
    mane = mane | Shape::circle(Vec2{14.0f, 128.0f} + Vec2::fromAngle(45.0f * k) * 24.0f, 9.0f);
  ink.part(mane, stone, 1.6f);
  // The face is set 12 to the right of the mane's centre, and its features lie further right
  // still, so the lion looks that way.
  ink.part(Shape::ellipse({26.0f, 124.0f}, {18.0f, 16.0f}), stone, 1.0f);  // face
  ink.flat(Shape::circle({32.0f, 132.0f}, 3.5f), Color::hex(0x2a2a2a));
  ink.line({22.0f, 138.0f}, {38.0f, 136.0f}, 2.4f, 1.6f);
  ink.flat(Shape::ellipse({38.0f, 116.0f}, {7.0f, 4.0f}), Color::hex(0x3a3a3a));
  ink.part(Shape::circle({-42.0f, 110.0f}, 10.0f), stone, 0.6f);  // tail curl
  // Last, so that the ball lies in front of the fore leg's foot.
  ink.part(Shape::circle({30.0f, 54.0f}, 12.0f), Material::of(Color::hex(0xb0b6aa)), 0.6f);  // ball
}

void SceneryArt::banner(Inker& ink) {
  ink.part(Shape::box({-30.0f, 130.0f}, {3.5f, 130.0f}, 0.0f, 1.5f), Material::of(kDarkWood), 0.5f);
  ink.part(Shape::circle({-30.0f, 264.0f}, 6.0f), Material::of(kGold), 0.4f);
  // The cloth hangs from y 244, just inside this bar's lower edge at 243, and is painted over it
  // so that no gap shows.
  ink.part(Shape::box({0.0f, 246.0f}, {34.0f, 3.0f}, 0.0f, 1.5f), Material::of(kDarkWood), 0.4f);
  // The cloth ends in swallow-tail points and sways a little.
  const Shape cloth = Shape::polygon({{-26.0f, 244.0f},
                                      {30.0f, 244.0f},
                                      {34.0f, 120.0f},
                                      {24.0f, 70.0f},
                                      {6.0f, 94.0f},
                                      {-14.0f, 72.0f},
                                      {-22.0f, 120.0f}},
                                     1.5f);
  ink.part(cloth, Material::of(kRed), 2.0f);
  // A strip along the top and one down the right side. Both are plain boxes larger than needed,
  // and the cut with the cloth gives them its swaying edge.
  ink.inlay(cloth & (Shape::box({4.0f, 240.0f}, {40.0f, 5.0f}) |
                     Shape::box({30.0f, 150.0f}, {4.0f, 100.0f})),
            Material::of(kGold), 0.4f);
  // A lotus emblem.
  const Vec2 e{4.0f, 190.0f};
  ink.part(Shape::circle(e, 20.0f), Material::of(Color::hex(0xf0e2c0)), 0.8f);
  // Five petals fan from 34 to 146 degrees about the upright. Each is turned by the same 28 degree
  // steps as its position, so its long axis points away from the centre; the tips reach 17 of the
  // disc's 20 units.
  for (int k = -2; k <= 2; ++k) {
    ink.part(
        Shape::ellipse(e + Vec2::fromAngle(90.0f + 28.0f * k) * 7.0f, {4.0f, 10.0f}, 28.0f * k),
        Material::of(kRed), 0.3f);
  }
  ink.part(Shape::ellipse({-30.0f, 2.0f}, {12.0f, 3.0f}), Material::of(Color::hex(0x6a5a4a)), 0.2f);
}

void SceneryArt::pillar(Inker& ink) {
  const Material lacquer = Material::of(kRed, 0.4f, 0.45f);
  const Material gold = Material::of(kGold);
  ink.part(Shape::box({0.0f, 10.0f}, {32.0f, 10.0f}, 0.0f, 2.0f),
           Material::of(Color::hex(0xd8d0c4)), 0.8f);
  // The shaft runs from y 14 to 286, so its ends overlap the base and the upper collar. The
  // collars are painted afterwards to lie over it.
  ink.part(Shape::box({0.0f, 150.0f}, {20.0f, 136.0f}, 0.0f, 2.0f), lacquer, 1.8f);
  ink.part(Shape::box({0.0f, 26.0f}, {24.0f, 6.0f}, 0.0f, 2.0f), gold, 0.5f);
  ink.part(Shape::box({0.0f, 282.0f}, {26.0f, 8.0f}, 0.0f, 2.0f), gold, 0.5f);
  ink.part(Shape::box({0.0f, 300.0f}, {36.0f, 10.0f}, 0.0f, 3.0f),
           Material::of(Color::hex(0x4a3a5a)), 0.8f);
  // A gold dragon band coiling round the shaft.
  for (int k = 0; k < 4; ++k) {
    // Bands start at 80, 130, 180 and 230 and climb 22 across the shaft; the equal slant makes
    // separate strokes read as one coil.
    const float y = 80.0f + 50.0f * k;
    // The rounded ends reach x 22, past the shaft's 20, so they are cut with a box that repeats
    // the shaft's size. Keep the two the same.
    ink.inlay(Shape::capsule({-19.0f, y}, {19.0f, y + 22.0f}, 3.0f) &
                  Shape::box({0.0f, 150.0f}, {20.0f, 136.0f}),
              gold, 0.3f);
  }
}

}  // namespace artgen
