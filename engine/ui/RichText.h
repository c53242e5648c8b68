#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"

namespace eng {

// The look of a piece of text chosen by markup; unset parts fall back to the text's own.
struct TextStyle {
  bool hasColor = false;
  Color color = Color::White();
  int size = 0;  // 0: the text's own font size
  bool bold = false;
  bool italic = false;
  bool operator==(const TextStyle&) const = default;
};

struct TextRun {
  std::string text;  // UTF-8
  TextStyle style;
};

// The text markup of labels and dialogue: <color=red>, <color=#RRGGBB>, <color=#RRGGBBAA>,
// <size=25>, <b>, <i>, each closed by its own closing tag (</color>, </size>, </b>, </i>) and
// nestable. Anything else that looks like a tag (an unknown name, a bad value, a closing tag
// with nothing open) is kept as text; a tag left open lasts to the end of the text; a closing
// tag closes the innermost open tag of its kind.
class RichText {
 public:
  static std::vector<TextRun> Parse(std::string_view markup);
  // The runs of a text shown without markup.
  static std::vector<TextRun> Plain(std::string_view text);
  // A colour by markup name ("red", "green", "white" ...) or "#RRGGBB" / "#RRGGBBAA".
  static bool ParseColor(std::string_view value, Color& out);
  // The text without its recognised tags.
  static std::string StripTags(std::string_view markup);

  static constexpr int kMaxSize = 300;
};

}  // namespace eng
