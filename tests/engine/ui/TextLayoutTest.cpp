/*
 * Parses text into runs, lays them out with TextLayout::Build over made-up glyph metrics and
 * checks line breaks, alignment, glyph positions and UTF-8 decoding. The metrics are simple
 * multiples of the font size, so expected positions can be worked out by hand and no font is
 * loaded.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/GlyphMetrics.h"
#include "engine/ui/RichText.h"
#include "engine/ui/TextLayout.h"

namespace {

using eng::TextAnchor;
using eng::TextLayout;

// Every Latin glyph is half as wide as the font size, CJK glyphs as wide as it; lines are one
// size apart.
class FakeMetrics : public eng::GlyphMetrics {
 public:
  // At size 10 a Latin letter advances 5 and a character from 0x2E80 up advances 10. Style is
  // ignored, so bold or italic markup does not change widths here.
  float Advance(char32_t cp, int size, int /*style*/) override {
    return cp >= 0x2E80 ? static_cast<float>(size) : size * 0.5f;
  }
  float LineHeight(int size) override { return static_cast<float>(size); }
  // The baselines expected below rest on this factor: 8 under the line top at size 10, 20 at size
  // 25.
  float Ascent(int size) override { return size * 0.8f; }
};

// Gives one '#' per code point beyond ASCII, not per byte, so a Chinese line can be compared by
// its length.
std::string Narrow(const std::u32string& s) {
  std::string out;
  for (char32_t c : s) out += c < 0x80 ? static_cast<char>(c) : '#';
  return out;
}

std::vector<std::string> Lines(const std::string& markup, float width, int size = 10) {
  FakeMetrics m;
  // The first bool turns wrapping on. The height of 100 plays no part in the result, since only
  // the text of the lines is returned.
  TextLayout::Settings s{width, 100, size, TextAnchor::UpperLeft, true, 1};
  TextLayout layout = TextLayout::Build(eng::RichText::Parse(markup), s, m);
  std::vector<std::string> out;
  for (size_t i = 0; i < layout.lines.size(); ++i) out.push_back(Narrow(layout.LineText(i)));
  return out;
}

struct WrapCase {
  const char* text;
  float width;
  std::vector<std::string> lines;
};

// "one two" takes 35, but with " three" it would take 65, so the line breaks and the space is
// dropped. A whole row of spaces at a break goes the same way. A line exactly as wide as the limit
// stays whole: 13 glyphs at 5 make 65.
TEST(TextLayout, BreaksLinesAtNewlinesAndWrapsAtSpaces) {
  // Glyphs are 5 wide at size 10: a width of 50 holds ten.
  const WrapCase cases[] = {
      {"short", 50, {"short"}},
      {"one two three", 50, {"one two", "three"}},
      {"a\nb", 50, {"a", "b"}},
      {"a\r\n\nb", 50, {"a", "", "b"}},
      {"abcdefghijklmno", 50, {"abcdefghij", "klmno"}},  // no space: cut where it overflows
      {"fits exactly!", 65, {"fits exactly!"}},
      {"many    spaces here", 50, {"many", "spaces", "here"}},
      // Chinese needs no spaces: it breaks between any two characters.
      {"\xe6\xb5\x8b\xe8\xaf\x95\xe6\xa8\xa1\xe5\xbc\x8f", 20, {"##", "##"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(Lines(c.text, c.width), c.lines);
  }
}

TEST(TextLayout, NoWrapLetsLinesRunOn) {
  FakeMetrics m;
  TextLayout::Settings s{20, 20, 10, TextAnchor::UpperLeft, false, 1};
  TextLayout layout = TextLayout::Build(eng::RichText::Parse("one two three"), s, m);
  ASSERT_EQ(layout.lines.size(), 1u);
  // The width reported is that of the text, 13 glyphs at 5, not the 20 of the rectangle it
  // overflows.
  EXPECT_FLOAT_EQ(layout.width, 65);
}

struct AlignCase {
  TextAnchor alignment;
  float x;    // of the line
  float top;  // of the line
};

// Centring halves the free space: (100 - 20) / 2 = 40 across and (50 - 10) / 2 = 20 down. The far
// edges take all of it, 80 and 40.
TEST(TextLayout, AlignsLinesInTheRectangle) {
  // "abcd" is 20 x 10 in a 100 x 50 rectangle.
  const AlignCase cases[] = {
      {TextAnchor::UpperLeft, 0, 0},      {TextAnchor::UpperCenter, 40, 0},
      {TextAnchor::UpperRight, 80, 0},    {TextAnchor::MiddleLeft, 0, 20},
      {TextAnchor::MiddleCenter, 40, 20}, {TextAnchor::LowerRight, 80, 40},
  };
  FakeMetrics m;
  for (const auto& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.alignment));
    TextLayout::Settings s{100, 50, 10, c.alignment, true, 1};
    TextLayout layout = TextLayout::Build(eng::RichText::Plain("abcd"), s, m);
    // Must stop the test on failure, because the checks after it index the first line.
    ASSERT_EQ(layout.lines.size(), 1u);
    EXPECT_FLOAT_EQ(layout.lines[0].x, c.x);
    EXPECT_FLOAT_EQ(layout.lines[0].top, c.top);
    EXPECT_FLOAT_EQ(layout.glyphs[0].x, c.x);
    EXPECT_FLOAT_EQ(layout.glyphs[0].baseline, c.top + 8);
  }
}

TEST(TextLayout, SizeMarkupSetsGlyphSizesAndLineHeight) {
  FakeMetrics m;
  TextLayout::Settings s{200, 100, 10, TextAnchor::UpperLeft, true, 1};
  auto runs = eng::RichText::Parse("a<size=25><color=red>B</color></size>c\nd");
  TextLayout layout = TextLayout::Build(runs, s, m);
  // The newline yields no glyph, so the indices 0 to 3 are a, B, c and d.
  ASSERT_EQ(layout.glyphs.size(), 4u);
  EXPECT_EQ(layout.glyphs[1].size, 25);
  EXPECT_TRUE(layout.glyphs[1].hasColor);
  EXPECT_FALSE(layout.glyphs[2].hasColor);
  // The "a" advances 5 and the "B" at size 25 advances 12.5, so "c" starts at 17.5.
  EXPECT_FLOAT_EQ(layout.glyphs[2].x, 5 + 12.5f);
  // The tall glyph sets the first line's height and everyone's baseline on it.
  EXPECT_FLOAT_EQ(layout.lines[0].height, 25);
  EXPECT_FLOAT_EQ(layout.glyphs[0].baseline, 20);
  EXPECT_FLOAT_EQ(layout.lines[1].top, 25);
  // The second line is back at size 10, so the total is 25 + 10.
  EXPECT_FLOAT_EQ(layout.height, 35);
}

TEST(TextLayout, MalformedUtf8BecomesReplacementCharacters) {
  auto cps = TextLayout::DecodeUtf8("a\xff\xe6\xb5");
  // One entry for the letter and one for each of the three bad bytes: the cut-off sequence at the
  // end is not merged into a single replacement.
  ASSERT_EQ(cps.size(), 4u);
  EXPECT_EQ(cps[0], U'a');
  EXPECT_EQ(cps[1], 0xFFFDu);
  EXPECT_EQ(TextLayout::DecodeUtf8("\xe6\xb5\x8b")[0], 0x6D4Bu);
}

}  // namespace
