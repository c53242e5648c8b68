/*
 * Draws the frames of each effect and saves them under numbered names. Every writer makes four
 * frames, each on a fresh canvas, and derives all movement from the frame index i, so frames do
 * not depend on one another. Within a frame the order of fills is the stacking order: glow first,
 * then a grown ink copy, then the colour that covers all but its rim, then highlights. Canvas y
 * runs downwards, so growing angles turn clockwise in the picture and ground points have a large
 * y. Random detail comes from fixed noise seeds and repeats on each run.
 */
#include "SkillEffects.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "Canvas.h"
#include "EffectShapes.h"
#include "Inker.h"
#include "Noise.h"

namespace artgen {

namespace {

const Color kInk = Color::hex(0x1c1410);

// Gives for example Sprites/Effects/skill2001_0 for the first frame of galePalm().
std::string frameName(const char* effect, int i) {
  return std::string("Sprites/Effects/") + effect + "_" + std::to_string(i);
}

Inker::Style fxInk() {
  Inker::Style s;
  s.inkWidth = 2.0f;
  // Points up and to the left, since y grows downwards.
  s.light = {-0.45f, -0.89f};
  s.shadowDepth = 5.0f;
  s.lightDepth = 2.5f;
  return s;
}

// A streak of wind: a thin tapered band along an arc.
Shape windStreak(Vec2 centre, float radius, float a0, float a1, float width) {
  std::vector<Vec2> pts;
  std::vector<float> radii;
  constexpr int kSteps = 8;
  for (int i = 0; i <= kSteps; ++i) {
    const float t = static_cast<float>(i) / kSteps;
    const float a = a0 + (a1 - a0) * t;
    pts.push_back(centre + Vec2::fromAngle(a) * radius);
    radii.push_back(width * std::sin(t * kPi) + 0.3f);
  }
  return Shape::stroke(pts, radii);
}

// The same on an ellipse, for swirls seen from the side.
Shape swirlStreak(Vec2 centre, Vec2 radii, float a0, float a1, float width) {
  std::vector<Vec2> pts;
  std::vector<float> widths;
  constexpr int kSteps = 10;
  for (int i = 0; i <= kSteps; ++i) {
    const float t = static_cast<float>(i) / kSteps;
    // This angle is the ellipse's parameter, not the true bearing from the centre, so on a flat
    // ellipse the points crowd together at the left and right ends.
    const float a = toRadians(a0 + (a1 - a0) * t);
    pts.push_back(centre + Vec2{std::cos(a) * radii.x, std::sin(a) * radii.y});
    widths.push_back(width * std::sin(t * kPi) + 0.3f);
  }
  return Shape::stroke(pts, widths);
}

}  // namespace

void SkillEffects::writeAll(SpriteOutput& out) {
  galePalm(out);
  whirlwind(out);
  thunderFist(out);
  groundSlam(out);
  kickTrail(out);
  shadowOrb(out);
  petalStorm(out);
}

void SkillEffects::galePalm(SpriteOutput& out) {
  const Color deep = Color::hex(0x2aa8c8);
  const Color pale = Color::hex(0xc8f6ff);
  for (int i = 0; i < 4; ++i) {
    Canvas c(256, 160);
    const float ph = static_cast<float>(i) * 0.25f;
    const Vec2 head{176.0f, 80.0f};
    c.fill(Shape::ellipse(head + Vec2{-40.0f, 0.0f}, {94.0f, 44.0f}), deep.withAlpha(0.22f), 30.0f);
    // Nested crescents open towards the palm that threw them.
    for (int k = 0; k < 3; ++k) {
      // The wobble completes one sine cycle in four frames, so the last leads back into the first.
      // The offset of 0.3 per crescent keeps them from pulsing together.
      const float r = 54.0f - 14.0f * k + 3.0f * std::sin((ph + k * 0.3f) * 2.0f * kPi);
      // Steps the leading edges back along with the radii: without the wobble, radii of 54, 40 and
      // 26 put them at about x = 181, 168 and 155.
      const Vec2 cc = head + Vec2{-r * 0.9f - 12.0f * k, 0.0f};
      const Shape band = EffectShapes::arc(cc, r, 7.0f - 1.5f * k, -62.0f, 62.0f);
      c.fill(band.grown(2.0f), kInk.withAlpha(0.8f));
      c.fill(band, k == 0 ? deep : pale);
      c.fill(EffectShapes::arc(cc, r + 1.5f, 2.0f, -45.0f, 45.0f), Color::hex(0xffffff, 0.9f));
    }
    // Trailing gusts.
    for (int k = 0; k < 5; ++k) {
      const float y = 80.0f + (static_cast<float>(k) - 2.0f) * 17.0f;
      // Each gust moves 15 pixels per frame and wraps at 60, so a fifth frame would match the
      // first: gust 0 starts at 20, 35, 50, 65 and then 20 again.
      const float x0 = 20.0f + std::fmod(ph * 60.0f + k * 37.0f, 60.0f);
      const float len = 70.0f + 20.0f * static_cast<float>(k % 2);
      // The end is shifted by the gust's distance from the middle one, so the outer gusts fan out
      // and the middle one stays level and thickest.
      const Shape gust = Shape::capsule({x0, y}, {x0 + len, y + (k - 2) * 2.0f}, 0.8f,
                                        3.2f - 0.4f * std::abs(k - 2));
      c.fill(gust, pale.withAlpha(0.85f));
    }
    c.fill(Shape::circle(head + Vec2{-20.0f, 0.0f}, 18.0f), Color::hex(0xffffff, 0.55f), 14.0f);
    out.save(frameName("skill2001", i), c);
  }
}

void SkillEffects::whirlwind(SpriteOutput& out) {
  const Color deep = Color::hex(0x3aa0c0);
  const Color pale = Color::hex(0xd8f8ff);
  for (int i = 0; i < 4; ++i) {
    Canvas c(320, 256);
    // A quarter turn per frame closes the circle after four frames.
    const float turn = 90.0f * static_cast<float>(i);
    // Bands stacked from the ground up, widening like a funnel.
    for (int band = 0; band < 5; ++band) {
      const float y = 232.0f - 42.0f * static_cast<float>(band);
      // The top band is the widest at 144, reaching from x = 16 to 304, which leaves little room
      // on the 320 pixel canvas.
      const Vec2 radii{80.0f + 16.0f * band, 12.0f + 4.0f * band};
      const Vec2 centre{160.0f, y};
      const float a = turn + 47.0f * band;
      // The back half is fainter than the front half.
      c.fill(swirlStreak(centre, radii, a + 180.0f, a + 330.0f, 4.0f), deep.withAlpha(0.45f));
      const Shape front = swirlStreak(centre, radii, a, a + 150.0f, 6.0f);
      c.fill(front.grown(1.5f), kInk.withAlpha(0.7f));
      c.fill(front, band % 2 == 0 ? pale : deep);
    }
    c.fill(Shape::ellipse({160.0f, 146.0f}, {116.0f, 84.0f}), deep.withAlpha(0.12f), 40.0f);
    // Leaves and grit caught in the wind.
    for (int k = 0; k < 6; ++k) {
      // Leaves advance 117 degrees per frame against 90 for the bands, so they drift through the
      // streaks instead of sticking to them.
      const float a = toRadians(turn * 1.3f + 60.0f * k);
      const Vec2 p{160.0f + std::cos(a) * (90.0f + 10.0f * (k % 3)),
                   200.0f - 28.0f * k + std::sin(a) * 12.0f};
      c.fill(EffectShapes::petal(p, 10.0f, 30.0f * k + turn).grown(1.0f), kInk);
      c.fill(EffectShapes::petal(p, 10.0f, 30.0f * k + turn), Color::hex(0x9ac860));
    }
    out.save(frameName("skill2002", i), c, Vec2{0.5f, 0.06f});
  }
}

void SkillEffects::thunderFist(SpriteOutput& out) {
  const Noise noise(79);
  const Color gold = Color::hex(0xffd23a);
  const Color hot = Color::hex(0xff4a2a);
  for (int i = 0; i < 4; ++i) {
    Canvas c(256, 256);
    // The bolt stays at full strength for three frames and dims in the last.
    const float fade = i == 3 ? 0.55f : 1.0f;
    const Vec2 ground{128.0f, 240.0f};
    c.fill(Shape::ellipse({128.0f, 140.0f}, {60.0f, 90.0f}), gold.withAlpha(0.25f * fade), 40.0f);
    // The bolt comes down out of the sky and ends just on the ground.
    const std::vector<Vec2> path =
        EffectShapes::bolt({128.0f + 20.0f * (i % 2 ? -1.0f : 1.0f), -10.0f},
                           ground + Vec2{0.0f, -4.0f}, 7, 30.0f, noise, i);
    // A single radius serves the whole path: 4, or 6 in the second frame for a peak.
    const Shape core = Shape::stroke(path, {4.0f + 2.0f * (i == 1)});
    // Widest first: each narrower layer covers the middle of the one before and leaves only its
    // rim showing.
    c.fill(core.grown(7.0f), hot.withAlpha(0.55f * fade), 6.0f);
    c.fill(core.grown(3.0f), kInk.withAlpha(fade));
    c.fill(core.grown(1.5f), gold.withAlpha(fade));
    c.fill(core, Color::hex(0xffffff, fade));
    // A forked branch.
    const std::size_t fork = 2 + static_cast<std::size_t>(i % 3);
    const std::vector<Vec2> branch = EffectShapes::bolt(
        path[fork], path[fork] + Vec2{(i % 2 ? 60.0f : -60.0f), 70.0f}, 3, 12.0f, noise, i + 20);
    const Shape twig = Shape::stroke(branch, {2.0f});
    c.fill(twig.grown(2.0f), kInk.withAlpha(fade));
    c.fill(twig, gold.withAlpha(fade));
    // The strike point bursts on the ground.
    const Shape flash = EffectShapes::burst(ground, 9, 40.0f + 10.0f * i, 10.0f, 10.0f * i, noise);
    // The box spans y = 160 to 240 and cuts off the part of the burst below the ground line.
    c.fill(flash & Shape::box({128.0f, 200.0f}, {128.0f, 40.0f}), gold.withAlpha(fade));
    c.fill(Shape::ellipse(ground, {44.0f + 14.0f * i, 8.0f}), Color::hex(0xffffff, 0.8f * fade),
           6.0f);
    // High up it fades into the air instead of ending at the top of the picture.
    c.mapPixels([](int, int y, Color col) {
      const float t = std::clamp((static_cast<float>(y) - 4.0f) / 56.0f, 0.0f, 1.0f);
      col.a *= t * t * (3.0f - 2.0f * t);
      return col;
    });
    // The ground at y = 240 is 16 pixels above the bottom edge of 256. Move the ground and this
    // fraction must change with it.
    out.save(frameName("skill2003", i), c, Vec2{0.5f, 16.0f / 256.0f});
  }
}

void SkillEffects::groundSlam(SpriteOutput& out) {
  const Noise noise(83);
  for (int i = 0; i < 4; ++i) {
    Canvas c(384, 128);
    Inker ink(c, fxInk());
    const float t = static_cast<float>(i) / 3.0f;
    const Vec2 ground{192.0f, 116.0f};
    // The reach of cracks, dust and rocks grows from 50 to 150 over the four frames.
    const float spread = 50.0f + 100.0f * t;
    // Cracks in the ground.
    for (int side = -1; side <= 1; side += 2) {
      // The seed leaves out the frame index, so each side keeps the same seed while its crack
      // lengthens.
      const std::vector<Vec2> crack = EffectShapes::bolt(
          ground, ground + Vec2{side * (spread + 20.0f), 0.0f}, 6, 5.0f, noise, side + 3);
      ink.ink(Shape::stroke(crack, {2.5f}));
    }
    // A wall of dust rolling outwards on both sides.
    Shape wave;
    for (int side = -1; side <= 1; side += 2) {
      for (int k = 0; k < 3; ++k) {
        // Each further puff sits 22 pixels closer to the middle and 8 higher, which slopes the
        // wave up towards its back.
        const Vec2 p = ground + Vec2{side * (spread - 22.0f * k), -12.0f - 8.0f * k + 6.0f * t};
        // The seed differs for every side, puff and frame, and some seeds are negative.
        wave = wave | EffectShapes::cloud(p, 30.0f - 5.0f * k + 8.0f * (1.0f - t), 6, noise,
                                          k + side * 7 + i * 3);
      }
    }
    // The dust gets a canvas of its own so that its ink and shading fade as one picture, from full
    // strength to half, when it is drawn onto the frame.
    Canvas dust(384, 128);
    Inker dustInk(dust, fxInk());
    // The dust rolls along the ground, flat underneath.
    const Shape aboveGround = Shape::box({ground.x, ground.y + 4.0f - 200.0f}, {200.0f, 200.0f});
    dustInk.part(wave & aboveGround, Material::of(Color::hex(0xc8a878), 0.35f, 0.3f), 1.2f);
    c.draw(dust, {0.0f, 0.0f}, 1.0f, 1.0f - 0.5f * t * t);
    // Rocks thrown up.
    for (int k = 0; k < 6; ++k) {
      const float side = k % 2 == 0 ? 1.0f : -1.0f;
      const float x = ground.x + side * (20.0f + spread * (0.3f + 0.12f * k));
      // Each rock follows half a sine wave, with later ones further along. fmin stops the phase at
      // 1, where the sine is zero: rock 3 in the third frame would reach 1.12, but is held 20
      // pixels above the ground point instead of sinking.
      const float y = ground.y - 20.0f -
                      70.0f * std::sin(kPi * std::fmin(1.0f, t + 0.15f * k)) * (0.6f + 0.1f * k);
      const Shape rock = Shape::box({x, y}, {8.0f + 2.0f * (k % 3), 6.0f + 2.0f * ((k + 1) % 3)},
                                    30.0f * k + 90.0f * t, 2.0f);
      ink.part(rock, Material::of(Color::hex(0x8a7a68)), 0.4f);
    }
    c.fill(Shape::ellipse(ground, {spread * 0.6f, 6.0f}), Color::hex(0xfff0c0, 0.6f * (1.0f - t)),
           6.0f);
    out.save(frameName("boss2001", i), c, Vec2{0.5f, 12.0f / 128.0f});
  }
}

void SkillEffects::kickTrail(SpriteOutput& out) {
  const Color red = Color::hex(0xe8321e);
  const Color orange = Color::hex(0xffa030);
  for (int i = 0; i < 4; ++i) {
    Canvas c(256, 128);
    const float flick = std::sin(static_cast<float>(i) * 1.7f) * 6.0f;
    const Vec2 tip{216.0f, 64.0f};
    // The flame trail tapers back from the kicking foot.
    auto trail = [&](float len, float w, float bend) {
      std::vector<Vec2> pts;
      std::vector<float> radii;
      for (int k = 0; k <= 8; ++k) {
        const float t = static_cast<float>(k) / 8.0f;
        pts.push_back(tip + Vec2{-len * t, std::sin(t * kPi * 1.5f + i) * bend * t});
        radii.push_back(w * (1.0f - t) + 0.5f);
      }
      return Shape::stroke(pts, radii);
    };
    c.fill(trail(200.0f, 28.0f, 10.0f + flick), red.withAlpha(0.35f), 10.0f);
    const Shape outer = trail(190.0f, 24.0f, 8.0f + flick);
    c.fill(outer.grown(2.0f), kInk.withAlpha(0.85f));
    c.fill(outer, red);
    // The flick enters with the opposite sign here, so the orange flame bends against the red one
    // around it.
    c.fill(trail(150.0f, 14.0f, 5.0f - flick * 0.5f), orange);
    c.fill(trail(90.0f, 7.0f, 2.0f), Color::hex(0xfff0b0));
    // Loose feathers.
    for (int k = 0; k < 3; ++k) {
      // Feathers drift 8 pixels to the right per frame and close in on the middle line: the outer
      // two go from y = 40 to 52, the centre one from 90 to 78.
      const Vec2 p{60.0f + 50.0f * k + 8.0f * i,
                   64.0f + (k % 2 ? 26.0f : -24.0f) - 4.0f * i * (k % 2 ? 1 : -1)};
      const Shape f = EffectShapes::petal(p, 16.0f, 160.0f + 25.0f * k + 15.0f * i);
      c.fill(f.grown(1.5f), kInk);
      c.fill(f, Color::hex(0xf8f0e4));
    }
    c.fill(Shape::circle(tip, 14.0f), Color::hex(0xffffff, 0.8f), 8.0f);
    out.save(frameName("boss2002", i), c);
  }
}

void SkillEffects::shadowOrb(SpriteOutput& out) {
  const Color violet = Color::hex(0xa050f0);
  for (int i = 0; i < 4; ++i) {
    Canvas c(128, 128);
    const Vec2 m{64.0f, 64.0f};
    // Gives 1, 1.06, 1 and 0.94, which repeats smoothly.
    const float pulse = 1.0f + 0.06f * std::sin(static_cast<float>(i) * kPi * 0.5f);
    c.fill(Shape::circle(m, 40.0f * pulse), violet.withAlpha(0.35f), 26.0f);
    // Wisps orbiting the orb.
    for (int k = 0; k < 3; ++k) {
      // Four steps of 30 degrees bring each wisp to where the next one began, so the loop has no
      // jump.
      const float a = 120.0f * k + 30.0f * i;
      const Shape wisp = windStreak(m, 36.0f, a, a + 80.0f, 3.5f);
      c.fill(wisp, Color::hex(0xd8b0ff, 0.9f));
    }
    const Shape orb = Shape::circle(m, 26.0f * pulse);
    c.fill(orb.grown(2.5f), kInk);
    c.fill(orb, Color::hex(0x2a1238));
    // Subtracting a copy moved down and right leaves a crescent along the upper left edge, the
    // side that also carries the highlight.
    c.fill(orb - orb.moved({6.0f, 6.0f}), Color::hex(0x7a3ac0));
    c.fill(Shape::ring(m, 24.0f * pulse, 2.0f), violet.withAlpha(0.9f));
    c.fill(Shape::circle(m + Vec2{-8.0f, -9.0f}, 5.0f), Color::hex(0xe8d0ff, 0.9f), 2.0f);
    out.save(frameName("boss2003", i), c);
  }
}

void SkillEffects::petalStorm(SpriteOutput& out) {
  const Noise noise(97);
  const Color pinks[] = {Color::hex(0xff8ac0), Color::hex(0xffc0dc), Color::hex(0xe8508a)};
  for (int i = 0; i < 4; ++i) {
    Canvas c(320, 256);
    const Vec2 m{160.0f, 128.0f};
    c.fill(Shape::ellipse(m, {130.0f, 100.0f}), Color::hex(0xff9ad0, 0.16f), 40.0f);
    for (int band = 0; band < 3; ++band) {
      const Vec2 radii{120.0f - 28.0f * band, 90.0f - 22.0f * band};
      const float a = 100.0f * i + 70.0f * band;
      const Shape streak = swirlStreak(m, radii, a, a + 150.0f, 5.0f);
      c.fill(streak.grown(1.5f), Color::hex(0xc83a78, 0.6f));
      c.fill(streak, Color::hex(0xffe0f0, 0.9f));
    }
    constexpr int kPetals = 34;
    for (int k = 0; k < kPetals; ++k) {
      // The noise indices depend only on k, three per petal, so a petal keeps its orbit, start
      // angle and length across frames.
      const float r = 24.0f + 110.0f * noise.random(k * 3);
      // Inner petals circle faster: about 30 degrees per frame at r = 26 and 10 at r = 130.
      const float a = toRadians(360.0f * noise.random(k * 3 + 1) + 25.0f * i * (1.4f - r / 130.0f));
      const Vec2 p = m + Vec2{std::cos(a) * r, std::sin(a) * r * 0.75f};
      const float len = 18.0f + 12.0f * noise.random(k * 3 + 2);
      const Shape petal = EffectShapes::petal(p, len, static_cast<float>(k) * 47.0f + 30.0f * i);
      c.fill(petal.grown(1.5f), kInk.withAlpha(0.9f));
      c.fill(petal, pinks[k % 3]);
      // Must use the same position and angle as the petal above, or the highlight slips off it.
      c.fill(EffectShapes::petal(p, len * 0.5f, static_cast<float>(k) * 47.0f + 30.0f * i),
             Color::hex(0xffffff, 0.5f));
    }
    out.save(frameName("boss2004", i), c);
  }
}

}  // namespace artgen
