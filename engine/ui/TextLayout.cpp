/*
 * Turns styled runs into positioned glyphs in several passes. Paragraphs decodes the runs into
 * measured items, split at newlines, and WrapParagraph cuts each paragraph into index ranges.
 * Build places each range from x 0 and stacks the lines downwards. Alignment comes last, because
 * it needs the total height and each line's final width.
 */
#include "engine/ui/TextLayout.h"

#include <algorithm>

#include "engine/ui/GlyphMetrics.h"

namespace eng {
namespace {

constexpr char32_t kReplacement = 0xFFFD;

// One character with its run's style already resolved, so a line can be cut without regard to
// where runs begin or end.
struct Item {
  char32_t cp;
  int size;
  int style;
  bool hasColor;
  Color color;
  float advance;
};

// Scripts written without spaces, where a line may break between any two characters.
bool BreaksAnywhere(char32_t c) {
  return (c >= 0x2E80 && c <= 0x9FFF) || (c >= 0xAC00 && c <= 0xD7AF) ||
         (c >= 0xF900 && c <= 0xFAFF) || (c >= 0xFF00 && c <= 0xFFEF);
}

bool IsSpace(char32_t c) {
  return c == ' ' || c == '\t';
}

std::vector<std::vector<Item>> Paragraphs(const std::vector<TextRun>& runs,
                                          const TextLayout::Settings& s, GlyphMetrics& m) {
  // Starting with one empty paragraph gives an empty text one line. "a\n\nb" gives three
  // paragraphs, the middle one empty.
  std::vector<std::vector<Item>> out(1);
  for (const TextRun& run : runs) {
    int size = run.style.size > 0 ? run.style.size : s.fontSize;
    int style =
        (run.style.bold ? GlyphMetrics::kBold : 0) | (run.style.italic ? GlyphMetrics::kItalic : 0);
    for (char32_t cp : TextLayout::DecodeUtf8(run.text)) {
      // Dropped so that "\r\n" counts as a single line break.
      if (cp == '\r') continue;
      if (cp == '\n') {
        out.emplace_back();
        continue;
      }
      if (cp == '\t') cp = ' ';
      out.back().push_back(
          {cp, size, style, run.style.hasColor, run.style.color, m.Advance(cp, size, style)});
    }
  }
  return out;
}

// Splits one paragraph into lines [begin, end) that fit the width; spaces at a break are
// dropped.
std::vector<std::pair<size_t, size_t>> WrapParagraph(const std::vector<Item>& items, float width,
                                                     bool wrap) {
  std::vector<std::pair<size_t, size_t>> lines;
  size_t start = 0;
  while (true) {
    float pen = 0;
    // breakEnd is where this line would stop and breakNext where the next would start; they differ
    // by the spaces between. With width 5 and advances of 1, "abc def" notes 3 and 4 at the space,
    // overflows at "e", and gives [0, 3) and [4, 7).
    size_t breakEnd = 0, breakNext = 0;
    bool haveBreak = false;
    size_t k = start;
    for (; k < items.size(); ++k) {
      const Item& it = items[k];
      if (IsSpace(it.cp)) {
        // A line broken in a run of spaces ends before the run.
        if (k == start || !IsSpace(items[k - 1].cp)) breakEnd = k;
        breakNext = k + 1;
        haveBreak = true;
        // Spaces are not tested against the width, so they may hang past the edge without causing
        // a break.
        pen += it.advance;
        continue;
      }
      if (BreaksAnywhere(it.cp) && k > start) {
        // Noted before the width test, so a line can end right before the character that
        // overflows. The break after the character is noted only once it has fitted.
        breakEnd = breakNext = k;
        haveBreak = true;
      }
      // The first item of a line is taken even when it is too wide; otherwise start would never
      // move and the loop would not end.
      if (wrap && k > start && pen + it.advance > width) break;
      pen += it.advance;
      if (BreaksAnywhere(it.cp)) {
        breakEnd = breakNext = k + 1;
        haveBreak = true;
      }
    }
    if (k >= items.size()) {
      lines.emplace_back(start, items.size());
      return lines;
    }
    // A word longer than the line has no break to go back to, so it is cut at the character that
    // overflowed.
    if (!haveBreak || breakNext <= start) breakEnd = breakNext = k;
    lines.emplace_back(start, breakEnd);
    start = breakNext;
    while (start < items.size() && IsSpace(items[start].cp)) ++start;
    if (start >= items.size()) return lines;
  }
}

// room is negative when the line is wider than the rectangle: -20 centred gives -10, so the text
// spills equally on both sides.
float HorizontalOffset(TextAnchor a, float room) {
  switch (a) {
    case TextAnchor::UpperCenter:
    case TextAnchor::MiddleCenter:
    case TextAnchor::LowerCenter:
      return room * 0.5f;
    case TextAnchor::UpperRight:
    case TextAnchor::MiddleRight:
    case TextAnchor::LowerRight:
      return room;
    default:
      return 0;
  }
}

float VerticalOffset(TextAnchor a, float room) {
  switch (a) {
    case TextAnchor::MiddleLeft:
    case TextAnchor::MiddleCenter:
    case TextAnchor::MiddleRight:
      return room * 0.5f;
    case TextAnchor::LowerLeft:
    case TextAnchor::LowerCenter:
    case TextAnchor::LowerRight:
      return room;
    default:
      return 0;
  }
}

}  // namespace

std::vector<char32_t> TextLayout::DecodeUtf8(std::string_view text) {
  std::vector<char32_t> out;
  out.reserve(text.size());
  size_t i = 0;
  while (i < text.size()) {
    auto b = static_cast<unsigned char>(text[i]);
    // The number of continuation bytes announced by the lead byte; -1 remains for a byte that
    // cannot lead, such as 0x80.
    int extra = -1;
    if (b < 0x80) {
      extra = 0;
    } else if ((b & 0xE0) == 0xC0) {
      extra = 1;
    } else if ((b & 0xF0) == 0xE0) {
      extra = 2;
    } else if ((b & 0xF8) == 0xF0) {
      extra = 3;
    }
    // Also catches a sequence cut off by the end of the text, before the loop below could read
    // past it.
    if (extra < 0 || i + static_cast<size_t>(extra) >= text.size()) {
      out.push_back(kReplacement);
      ++i;
      continue;
    }
    // The mask keeps the lead byte's payload bits: 0x1F, 0x0F or 0x07 for 1, 2 or 3 extra bytes.
    // 0xC3 0xA9 gives 3, then 3 << 6 | 0x29, which is 0xE9.
    char32_t cp = extra == 0 ? b : b & (0x3F >> extra);
    bool ok = true;
    for (int k = 1; k <= extra; ++k) {
      auto c = static_cast<unsigned char>(text[i + static_cast<size_t>(k)]);
      if ((c & 0xC0) != 0x80) {
        ok = false;
        break;
      }
      cp = (cp << 6) | (c & 0x3F);
    }
    if (!ok || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) {
      out.push_back(kReplacement);
      // Only one byte is skipped, so a good character right after a broken lead byte is still
      // decoded.
      ++i;
      continue;
    }
    out.push_back(cp);
    i += static_cast<size_t>(extra) + 1;
  }
  return out;
}

TextLayout TextLayout::Build(const std::vector<TextRun>& runs, const Settings& s, GlyphMetrics& m) {
  TextLayout out;
  float top = 0;
  for (const std::vector<Item>& para : Paragraphs(runs, s, m)) {
    for (auto [begin, end] : WrapParagraph(para, s.width, s.wrap)) {
      Line line;
      line.first = out.glyphs.size();
      line.top = top;
      // An empty line has no glyphs to measure and takes the text's own font size; other lines
      // take their largest glyph.
      float lineHeight = para.empty() || begin == end ? m.LineHeight(s.fontSize) : 0;
      float ascent = para.empty() || begin == end ? m.Ascent(s.fontSize) : 0;
      float pen = 0;
      for (size_t k = begin; k < end; ++k) {
        const Item& it = para[k];
        lineHeight = std::max(lineHeight, m.LineHeight(it.size));
        ascent = std::max(ascent, m.Ascent(it.size));
        out.glyphs.push_back({it.cp, pen, 0, it.size, it.style, it.hasColor, it.color});
        pen += it.advance;
        // Trailing spaces move the pen but not the width, so centred and right-aligned lines are
        // placed by their visible end.
        if (!IsSpace(it.cp)) line.width = pen;
      }
      line.count = out.glyphs.size() - line.first;
      line.height = lineHeight * s.lineSpacing;
      // Set after the loop, since a larger glyph late in the line still lowers the baseline shared
      // by all of them.
      for (size_t g = line.first; g < out.glyphs.size(); ++g) out.glyphs[g].baseline = top + ascent;
      top += line.height;
      out.lines.push_back(line);
    }
  }
  out.height = top;
  float dy = VerticalOffset(s.alignment, s.height - out.height);
  for (Line& line : out.lines) {
    line.x = HorizontalOffset(s.alignment, s.width - line.width);
    line.top += dy;
    out.width = std::max(out.width, line.width);
    for (size_t g = line.first; g < line.first + line.count; ++g) {
      out.glyphs[g].x += line.x;
      out.glyphs[g].baseline += dy;
    }
  }
  return out;
}

std::u32string TextLayout::LineText(size_t line) const {
  std::u32string out;
  if (line >= lines.size()) return out;
  for (size_t g = lines[line].first; g < lines[line].first + lines[line].count; ++g)
    out.push_back(glyphs[g].codepoint);
  return out;
}

}  // namespace eng
