#pragma once

#include <cstdint>
#include <string>

#include "engine/ui/Graphic.h"
#include "engine/ui/TextLayout.h"
#include "engine/ui/TextTexture.h"

namespace eng {

// A label on a canvas: UTF-8 text laid out in the element's rectangle with a font size,
// alignment, word wrapping and line breaks, and (unless switched off) the colour and size
// markup of RichText. Glyphs come from the main font or, where it lacks them, the fallback.
class Text : public Graphic {
 public:
  Text() = default;
  explicit Text(std::string text) : text_(std::move(text)) {}

  const std::string& text() const { return text_; }
  void setText(std::string text) { text_ = std::move(text); }
  // Font size in canvas pixels.
  int fontSize() const { return fontSize_; }
  void setFontSize(int size);
  TextAnchor alignment() const { return alignment_; }
  void setAlignment(TextAnchor a) { alignment_ = a; }
  // False lets lines run past the right edge instead of wrapping.
  bool wrap() const { return wrap_; }
  void setWrap(bool wrap) { wrap_ = wrap; }
  float lineSpacing() const { return lineSpacing_; }
  void setLineSpacing(float spacing) { lineSpacing_ = spacing; }
  bool supportRichText() const { return richText_; }
  void setSupportRichText(bool on) { richText_ = on; }
  bool bold() const { return bold_; }
  void setBold(bool bold) { bold_ = bold; }

  // The layout for the current text, settings and rectangle (kept until one changes).
  const TextLayout& Layout();
  // The size the text needs without wrapping.
  Vec2 PreferredSize();

  void DrawContent(Renderer& renderer, Vec2 offset, const Color* effectColor) override;

 private:
  struct Inputs {
    std::string text;
    int fontSize;
    TextAnchor alignment;
    bool wrap;
    float lineSpacing;
    bool richText;
    bool bold;
    float width;
    float height;
  };
  bool SameInputs(Vec2 size) const;
  std::vector<TextRun> Runs() const;

  std::string text_;
  int fontSize_ = 14;
  TextAnchor alignment_ = TextAnchor::UpperLeft;
  bool wrap_ = true;
  float lineSpacing_ = 1;
  bool richText_ = true;
  bool bold_ = false;
  TextLayout layout_;
  Inputs laidOut_{};
  bool haveLayout_ = false;
  std::uint64_t layoutVersion_ = 0;  // counts the layouts built
  TextTexture texture_;
};

}  // namespace eng
