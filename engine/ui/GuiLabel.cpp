#include "engine/ui/GuiLabel.h"

#include "engine/core/Time.h"
#include "engine/ui/FontLibrary.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RichText.h"
#include "engine/ui/TextPainter.h"
#include "engine/ui/UiOverlay.h"

namespace eng {

void GuiLabel::DropStale() {
  // Labels of a frame that was never drawn (headless runs draw only some frames) go.
  if (frame_ != Time::frameCount()) labels_.clear();
  frame_ = Time::frameCount();
}

void GuiLabel::Draw(const ViewRect& rect, const std::string& text, int size, Color color,
                    TextAnchor alignment) {
  DropStale();
  labels_.push_back({rect, text, size, color, alignment});
  UiOverlay::Ensure();
}

size_t GuiLabel::pendingCount() {
  return labels_.size();
}

void GuiLabel::DrawPending(Renderer& renderer) {
  // Only labels of the frame just run (or the one running) are current.
  if (frame_ < Time::frameCount() - 1) labels_.clear();
  for (const Label& l : labels_) {
    TextLayout::Settings s{l.rect.w, l.rect.h, l.size, l.alignment, true, 1};
    TextLayout layout = TextLayout::Build(RichText::Parse(l.text), s, FontLibrary::Instance());
    Graphic::Placement pl{{l.rect.x, l.rect.y}, {1, 1}, 0};
    TextPainter::Draw(renderer, layout, pl, {0, 0}, l.color, nullptr);
  }
  labels_.clear();
}

void GuiLabel::Clear() {
  labels_.clear();
}

}  // namespace eng
