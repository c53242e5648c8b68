#pragma once

#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "engine/ui/RichText.h"

namespace eng {

class GlyphMetrics;

// Where text sits in its rectangle.
enum class TextAnchor {
  UpperLeft,
  UpperCenter,
  UpperRight,
  MiddleLeft,
  MiddleCenter,
  MiddleRight,
  LowerLeft,
  LowerCenter,
  LowerRight,
};

// Lines and glyph positions of a text in a rectangle: explicit line breaks, word wrapping at
// spaces (and between CJK characters, which need none), alignment in both directions.
// Positions are in text space: from the rectangle's top-left corner, y down.
class TextLayout {
 public:
  struct Settings {
    float width = 0;
    float height = 0;
    int fontSize = 14;
    TextAnchor alignment = TextAnchor::UpperLeft;
    bool wrap = true;  // false: lines run past the rectangle's right edge
    float lineSpacing = 1;
  };
  struct Glyph {
    char32_t codepoint;
    float x;         // left of the pen position
    float baseline;  // y of the baseline
    int size;
    int style;  // GlyphMetrics::kBold | kItalic
    bool hasColor;
    Color color;
  };
  struct Line {
    size_t first = 0;  // index of its first glyph
    size_t count = 0;
    float x = 0;  // left of its first glyph
    float width = 0;
    float top = 0;
    float height = 0;
  };

  std::vector<Glyph> glyphs;
  std::vector<Line> lines;
  float width = 0;   // of the widest line
  float height = 0;  // of all lines

  static TextLayout Build(const std::vector<TextRun>& runs, const Settings& settings,
                          GlyphMetrics& metrics);
  // UTF-8 to code points; a malformed byte becomes U+FFFD.
  static std::vector<char32_t> DecodeUtf8(std::string_view text);
  // The text of a line, for tests and tools.
  std::u32string LineText(size_t line) const;
};

}  // namespace eng
