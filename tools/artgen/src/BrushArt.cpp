/*
 * Keeps letters as lists of brush strokes in a 100-unit box, then scales, places and paints them
 * one stroke at a time through BrushStroke. The grade pictures, the title and the fight call share
 * one layering: background colour goes on the main canvas, ink letters go on a transparent layer
 * of their own, and a copy of that layer gets a pale rim before it is drawn over the background.
 * writeAll runs the whole set and saves seven pictures through SpriteOutput.
 */
#include "BrushArt.h"

#include <string>
#include <vector>

#include "BrushStroke.h"
#include "EffectShapes.h"
#include "Noise.h"
#include "UiKit.h"

namespace artgen {

// Points run in brush order: the first end is pressed hard and the last is thin, so reversing a
// list moves the taper to the other end.
std::vector<BrushArt::Stroke> BrushArt::letter(char ch) {
  switch (ch) {
    case 'S':
      return {{{76, 20}, {46, 10}, {22, 28}, {36, 48}, {66, 58}, {78, 78}, {54, 94}, {20, 84}}};
    case 'A':
      return {{{48, 6}, {34, 50}, {16, 94}}, {{50, 8}, {68, 52}, {86, 94}}, {{28, 64}, {72, 60}}};
    case 'B':
      return {{{24, 8}, {26, 50}, {24, 94}},
              {{24, 10}, {60, 10}, {72, 28}, {54, 46}, {30, 48}},
              {{32, 48}, {70, 52}, {78, 74}, {60, 92}, {24, 94}}};
    case 'C':
      return {{{80, 22}, {52, 8}, {22, 30}, {20, 68}, {46, 92}, {82, 80}}};
    case 'D':
      return {{{24, 8}, {25, 50}, {24, 94}}, {{24, 10}, {62, 16}, {82, 48}, {66, 84}, {24, 94}}};
    case 'W':
      // Neighbouring strokes nearly share their end points, as {26, 92} and {26, 90} here, so the
      // thin end of one meets the firm start of the next.
      return {{{6, 10}, {16, 52}, {26, 92}},
              {{26, 90}, {38, 60}, {50, 36}},
              {{50, 36}, {62, 62}, {74, 90}},
              {{74, 90}, {84, 50}, {94, 10}}};
    case 'I':
      return {{{50, 8}, {51, 50}, {50, 94}}};
    case 'N':
      return {{{20, 94}, {20, 50}, {20, 8}},
              {{20, 10}, {50, 50}, {80, 92}},
              {{80, 92}, {81, 50}, {80, 6}}};
    case 'F':
      return {{{26, 8}, {27, 50}, {26, 94}},
              {{26, 10}, {54, 8}, {80, 10}},
              {{26, 50}, {48, 48}, {68, 48}}};
    case 'T':
      return {{{10, 12}, {50, 10}, {90, 12}}, {{50, 12}, {51, 52}, {50, 94}}};
    case 'G':
      return {{{80, 22}, {52, 8}, {22, 30}, {20, 68}, {46, 92}, {80, 82}, {82, 56}},
              {{56, 56}, {82, 56}}};
    case 'H':
      return {{{22, 8}, {23, 50}, {22, 94}}, {{78, 8}, {79, 50}, {78, 94}}, {{22, 50}, {78, 48}}};
    case '!':
      return {{{50, 6}, {50, 40}, {49, 66}}, {{48, 84}, {50, 90}, {51, 96}}};
    default:
      // A character without strokes makes paintLetter leave the canvas as it was.
      return {};
  }
}

// Only the points scale with size; width is passed on unscaled, so a caller that enlarges a letter
// has to widen the brush itself.
void BrushArt::paintLetter(Canvas& c, char ch, Vec2 origin, float size, float width, Color color,
                           int seed) {
  int k = 0;
  for (const Stroke& s : letter(ch)) {
    Stroke placed;
    for (const Vec2& p : s) placed.push_back(origin + p * (size / 100.0f));
    // Each stroke gets its own seed: letter seed 2 gives 26, 27 and so on. The factor 13 keeps
    // letters with neighbouring seeds apart while none has more than 13 strokes.
    BrushStroke::paint(c, placed, width, color, seed * 13 + k++);
  }
}

void BrushArt::grade(SpriteOutput& out, char ch, Color color, Color seal) {
  Canvas c(160, 160);
  const Noise n(static_cast<std::uint32_t>(ch));
  // An ink splash behind the letter.
  const Vec2 centre{80.0f, 82.0f};
  const Shape splash = EffectShapes::cloud(centre, 62.0f, 9, n, 3);
  c.fill(splash, seal.withAlpha(0.9f));
  // Drops flung off it, kept inside the picture.
  for (int k = 0; k < 5; ++k) {
    const Vec2 p = centre + Vec2::fromAngle(72.0f * k + 20.0f) * (62.0f + 6.0f * n.random(k));
    c.fill(Shape::circle(p, 3.0f + 3.0f * n.random(k + 9)), seal.withAlpha(0.9f));
  }
  // Bristle gaps erase whatever is on the canvas they are painted on, so the letter needs its own
  // layer or it would cut through the splash.
  Canvas letterLayer(160, 160);
  paintLetter(letterLayer, ch, {22.0f, 18.0f}, 120.0f, 22.0f, color, ch);
  // A pale rim so the letter stands off the splash.
  Canvas rim(160, 160);
  rim.draw(letterLayer, {0.0f, 0.0f});
  // The outline follows every solid pixel and goes in behind existing paint. Drawn straight on c
  // it would trace the splash and vanish behind it.
  rim.outlineSilhouette(Color::hex(0xfff4dc), 3.5f);
  c.draw(rim, {0.0f, 0.0f});
  out.save(std::string("Sprites/UI/grade_") + ch, c);
}

Canvas BrushArt::title() {
  Canvas c(640, 220);
  const std::string word = "WINDFIST";
  // Left and right reach of each letter's strokes in its 100-unit box.
  auto reach = [](char ch) {
    switch (ch) {
      case 'W':
        return Vec2{6.0f, 94.0f};
      case 'I':
        return Vec2{42.0f, 58.0f};
      case 'N':
        return Vec2{20.0f, 80.0f};
      case 'D':
        return Vec2{24.0f, 82.0f};
      case 'F':
        return Vec2{26.0f, 80.0f};
      case 'S':
        return Vec2{20.0f, 78.0f};
      default:
        return Vec2{10.0f, 90.0f};
    }
  };
  // A wind stroke sweeps under the word.
  const std::vector<Vec2> sweep = {{20, 182}, {180, 160}, {360, 178}, {520, 150}, {626, 112}};
  BrushStroke::paint(c, sweep, 24.0f, UiKit::kLacquer, 5);
  Canvas letters(640, 220);
  float x = 16.0f;
  for (std::size_t i = 0; i < word.size(); ++i) {
    const bool fist = i >= 4;
    const float size = fist ? 112.0f : 100.0f;
    // The larger FIST starts higher so both halves stand on nearly one line: a stroke ending at 94
    // lands at 54 + 94 = 148, or at 44 + 94 * 1.12 = 149.3.
    const float y = fist ? 44.0f : 54.0f;
    const Vec2 r = reach(word[i]);
    const float scale = size / 100.0f;
    // Subtracting the left reach makes the strokes start at x: the W gets its origin at 16 - 6 =
    // 10, then x grows by 88 + 14 to 118 for the I.
    paintLetter(letters, word[i], {x - r.x * scale, y}, size, fist ? 19.0f : 17.0f, UiKit::kInk,
                static_cast<int>(i));
    x += (r.y - r.x) * scale + 14.0f;
  }
  Canvas rim(640, 220);
  rim.draw(letters, {0.0f, 0.0f});
  rim.outlineSilhouette(Color::hex(0xfff2d6), 4.0f);
  c.draw(rim, {0.0f, 0.0f});
  // A red seal stamp at the end of the word.
  const Vec2 seal{612.0f, 44.0f};
  c.fill(Shape::box(seal, {22.0f, 22.0f}, 0.0f, 4.0f), UiKit::kLacquer);
  c.fill(Shape::box(seal, {16.0f, 16.0f}, 0.0f, 2.0f).outline(1.5f), Color::hex(0xfff0e0));
  c.fill(Shape::box(seal, {9.0f, 1.8f}) | Shape::box(seal, {1.8f, 11.0f}) |
             Shape::box(seal + Vec2{0.0f, 8.0f}, {10.0f, 1.8f}),
         Color::hex(0xfff0e0));
  return c;
}

// The call that opens every fight: FIGHT! in ink over a red sweep of the brush.
Canvas BrushArt::fight() {
  Canvas c(560, 200);
  const std::string word = "FIGHT!";
  const std::vector<Vec2> sweep = {{20, 150}, {160, 118}, {320, 138}, {450, 110}, {540, 92}};
  BrushStroke::paint(c, sweep, 44.0f, UiKit::kLacquer, 7);
  Canvas letters(560, 200);
  const float size = 112.0f;
  const float scale = size / 100.0f;
  float x = 24.0f;
  for (std::size_t i = 0; i < word.size(); ++i) {
    const char ch = word[i];
    // Narrow letters take less room.
    const float width = (ch == 'I' || ch == '!') ? 36.0f : 76.0f;
    // Both boxes are centred on 50, the middle of the letter box: 32 to 68 for narrow letters, 12
    // to 88 for the rest.
    const float left = (ch == 'I' || ch == '!') ? 32.0f : 12.0f;
    paintLetter(letters, ch, {x - left * scale, 34.0f}, size, 20.0f, UiKit::kInk,
                static_cast<int>(i) + 3);
    x += width * scale + 12.0f;
  }
  Canvas rim(560, 200);
  rim.draw(letters, {0.0f, 0.0f});
  rim.outlineSilhouette(Color::hex(0xfff2d6), 5.0f);
  c.draw(rim, {0.0f, 0.0f});
  return c;
}

void BrushArt::writeAll(SpriteOutput& out) {
  grade(out, 'S', Color::hex(0x1c1410), Color::hex(0xe8b030));
  grade(out, 'A', Color::hex(0x1c1410), Color::hex(0xd8402a));
  grade(out, 'B', Color::hex(0x1c1410), Color::hex(0x3a8ac8));
  grade(out, 'C', Color::hex(0x1c1410), Color::hex(0x5aa060));
  grade(out, 'D', Color::hex(0x1c1410), Color::hex(0x8a8480));
  out.save("Sprites/UI/title", title());
  out.save("Sprites/UI/fight_banner", fight());
}

}  // namespace artgen
