/*
 * Lays a label out on demand and hands it to TextPainter. Layout compares the present inputs with
 * those of the last build and rebuilds only when they differ, raising layoutVersion_ each time.
 * DrawContent passes that version on with texture_, so it must call Layout first.
 */
#include "engine/ui/Text.h"

#include <algorithm>

#include "engine/ui/FontLibrary.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RichText.h"
#include "engine/ui/TextPainter.h"

namespace eng {

void Text::setFontSize(int size) {
  fontSize_ = std::clamp(size, 1, RichText::kMaxSize);
}

std::vector<TextRun> Text::Runs() const {
  std::vector<TextRun> runs = richText_ ? RichText::Parse(text_) : RichText::Plain(text_);
  if (bold_) {
    // The label's bold is added to every run, so markup cannot take it away.
    for (TextRun& r : runs) r.style.bold = true;
  }
  return runs;
}

// A new setting that affects the layout must be added here, to Inputs and to the list in Layout,
// or changing it would leave the old layout in use.
bool Text::SameInputs(Vec2 size) const {
  const Inputs& l = laidOut_;
  return haveLayout_ && l.text == text_ && l.fontSize == fontSize_ && l.alignment == alignment_ &&
         l.wrap == wrap_ && l.lineSpacing == lineSpacing_ && l.richText == richText_ &&
         l.bold == bold_ && l.width == size.x && l.height == size.y;
}

const TextLayout& Text::Layout() {
  Vec2 size = rectTransform().rect().size();
  if (!SameInputs(size)) {
    TextLayout::Settings s{size.x, size.y, fontSize_, alignment_, wrap_, lineSpacing_};
    layout_ = TextLayout::Build(Runs(), s, FontLibrary::Instance());
    laidOut_ = {text_,     fontSize_, alignment_, wrap_, lineSpacing_,
                richText_, bold_,     size.x,     size.y};
    haveLayout_ = true;
    ++layoutVersion_;
  }
  return layout_;
}

Vec2 Text::PreferredSize() {
  // With wrapping off and upper-left alignment, the zero rectangle neither breaks lines nor shifts
  // glyphs.
  TextLayout::Settings s{0, 0, fontSize_, TextAnchor::UpperLeft, false, lineSpacing_};
  TextLayout layout = TextLayout::Build(Runs(), s, FontLibrary::Instance());
  return {layout.width, layout.height};
}

void Text::DrawContent(Renderer& renderer, Vec2 offset, const Color* effectColor) {
  if (text_.empty()) return;
  Color base = DrawColor();
  // A fully transparent text is skipped, but its effect copies are not stopped here.
  if (!effectColor && base.a <= 0) return;
  const TextLayout& layout = Layout();
  RectTransform::Rect rect = rectTransform().rect();
  TextPainter::Draw(renderer, layout, layoutVersion_, texture_, CurrentPlacement(),
                    {rect.x + offset.x, rect.yMax() + offset.y}, base, effectColor);
}

}  // namespace eng
