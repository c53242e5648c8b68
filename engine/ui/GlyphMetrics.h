#pragma once

namespace eng {

// Measures of glyphs for laying out text, so layout can be tested with made-up fonts.
class GlyphMetrics {
 public:
  static constexpr int kBold = 1;
  static constexpr int kItalic = 2;

  virtual ~GlyphMetrics() = default;
  // How far the pen moves after the glyph, in canvas pixels at a font size (pixels).
  virtual float Advance(char32_t codepoint, int size, int style) = 0;
  // Distance between baselines of lines at that size.
  virtual float LineHeight(int size) = 0;
  // Height above the baseline of the tallest glyphs at that size.
  virtual float Ascent(int size) = 0;
};

}  // namespace eng
