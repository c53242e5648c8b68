/*
 * Feeds markup to RichText::Parse, flattens each returned run into one short string and compares
 * the whole list with the expected one, so a failure shows text, colour, size and flags together.
 * Colour parsing and tag stripping are checked by direct calls to ParseColor and StripTags. The
 * tests share no state and can run in any order.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/RichText.h"

namespace {

using eng::Color;
using eng::RichText;
using eng::TextRun;

// A run written as "text|color|size" with "-" for unset parts, colour as its name.
std::string Describe(const TextRun& r) {
  std::string color = "-";
  if (r.style.hasColor) {
    const Color& c = r.style.color;
    if (c == Color{1, 0, 0, 1}) {
      color = "red";
    } else if (c.r == 0 && c.b == 0 && c.g > 0.49f && c.g < 0.51f) {
      // Green here is half intensity. The band from 0.49 to 0.51 takes both 0.5 and 128 / 255,
      // which is about 0.502.
      color = "green";
    } else {
      color = "other";
    }
  }
  // Size 0 stands for "no size set", which cannot clash with markup because <size=0> is itself
  // kept as text.
  std::string size = r.style.size ? std::to_string(r.style.size) : "-";
  // Bold comes before italic whatever the nesting, and the last bar appears only when a flag is
  // set: "both|-|-|bi" but "hex|red|-".
  std::string flags = std::string(r.style.bold ? "b" : "") + (r.style.italic ? "i" : "");
  return r.text + "|" + color + "|" + size + (flags.empty() ? "" : "|" + flags);
}

std::vector<std::string> Parse(const std::string& markup) {
  std::vector<std::string> out;
  for (const TextRun& r : RichText::Parse(markup)) out.push_back(Describe(r));
  return out;
}

// The runs are listed in text order. A rejected tag joins the text around it in a single run, as
// in "a</color>b".
struct MarkupCase {
  const char* markup;
  std::vector<std::string> runs;
};

TEST(RichText, ParsesTagsIntoStyledRuns) {
  const MarkupCase cases[] = {
      {"plain", {"plain|-|-"}},
      {"a<color=red>b</color>c", {"a|-|-", "b|red|-", "c|-|-"}},
      // The boss dialogue's markup: nested colour and size.
      {"Beware <color=red><size=25>the boss</size></color>!",
       {"Beware |-|-", "the boss|red|25", "!|-|-"}},
      {"<color=green>x<size=30>y</size>z</color>", {"x|green|-", "y|green|30", "z|green|-"}},
      {"<color=#FF0000>hex</color>", {"hex|red|-"}},
      {"<color=\"red\">quoted</color>", {"quoted|red|-"}},
      {"<b>bold <i>both</i></b>", {"bold |-|-|b", "both|-|-|bi"}},
      // Unknown tags, bad values and stray closing tags stay text.
      {"<foo>x</foo>", {"<foo>x</foo>|-|-"}},
      {"<color=nocolor>x</color>", {"<color=nocolor>x</color>|-|-"}},
      {"<size=abc>x", {"<size=abc>x|-|-"}},
      {"a</color>b", {"a</color>b|-|-"}},
      {"1 < 2 > 0", {"1 < 2 > 0|-|-"}},
      {"<color=red", {"<color=red|-|-"}},
      // A tag left open lasts to the end.
      {"ok <color=red>still red", {"ok |-|-", "still red|red|-"}},
      // A closing tag closes the innermost of its kind, even across another kind.
      {"<size=20><color=red>a</size>b</color>", {"a|red|20", "b|red|-"}},
      {"<color=red>r<color=green>g</color>r</color>", {"r|red|-", "g|green|-", "r|red|-"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.markup);
    EXPECT_EQ(Parse(c.markup), c.runs);
  }
}

TEST(RichText, ColoursByNameAndHex) {
  Color c;
  // With eight digits the last pair is alpha, so 80 gives 128 / 255.
  ASSERT_TRUE(RichText::ParseColor("#11223380", c));
  EXPECT_NEAR(c.r, 0x11 / 255.0f, 1e-6);
  EXPECT_NEAR(c.a, 0x80 / 255.0f, 1e-6);
  EXPECT_TRUE(RichText::ParseColor("WHITE", c));
  EXPECT_EQ(c, Color::White());
  // Five digits is a wrong length; the next case has the right length but a letter that is no hex
  // digit.
  EXPECT_FALSE(RichText::ParseColor("#12345", c));
  EXPECT_FALSE(RichText::ParseColor("#GG0000", c));
  EXPECT_FALSE(RichText::ParseColor("", c));
}

TEST(RichText, SizesOutOfRangeStayText) {
  EXPECT_EQ(Parse("<size=0>x"), std::vector<std::string>{"<size=0>x|-|-"});
  EXPECT_EQ(Parse("<size=99999>x"), std::vector<std::string>{"<size=99999>x|-|-"});
  EXPECT_EQ(RichText::StripTags("<size=25>a</size><i>b</i>"), "ab");
}

}  // namespace
