#include "engine/ui/GuiLabel.h"

#include <map>
#include <memory>
#include <sstream>

#include "engine/core/System.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/ui/FontLibrary.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RichText.h"
#include "engine/ui/TextPainter.h"
#include "engine/ui/TextTexture.h"
#include "engine/ui/UiOverlay.h"

namespace eng {
namespace {

// Labels are asked for by the world's components: clearing the world (a test's tear-down) drops
// those not drawn yet, which the next world's frames, counting from 0 again, would take for
// their own.
class PendingLabels : public System {
 public:
  void Clear() override { GuiLabel::Clear(); }
};

void EnsureClearedWithTheWorld() {
  World& world = World::Instance();
  if (!world.GetSystem<PendingLabels>()) world.AddSystem(std::make_shared<PendingLabels>());
}

}  // namespace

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
  EnsureClearedWithTheWorld();
}

size_t GuiLabel::pendingCount() {
  return labels_.size();
}

namespace {

// A label drawn last frame, laid out and composed once while it is asked for frame after frame.
struct DrawnLabel {
  TextLayout layout;
  TextTexture texture;
  bool used = false;
};

std::map<std::string, std::unique_ptr<DrawnLabel>>& DrawnLabels() {
  static std::map<std::string, std::unique_ptr<DrawnLabel>> drawn;
  return drawn;
}

std::string KeyOf(const ViewRect& r, const std::string& text, int size, TextAnchor alignment) {
  std::ostringstream key;
  key << r.w << ' ' << r.h << ' ' << size << ' ' << static_cast<int>(alignment) << ' ' << text;
  return key.str();
}

}  // namespace

void GuiLabel::DrawPending(Renderer& renderer) {
  // Only labels of the frame just run (or the one running) are current.
  if (frame_ < Time::frameCount() - 1) labels_.clear();
  auto& drawn = DrawnLabels();
  for (auto& [key, label] : drawn) label->used = false;
  for (const Label& l : labels_) {
    auto& entry = drawn[KeyOf(l.rect, l.text, l.size, l.alignment)];
    if (!entry) {
      entry = std::make_unique<DrawnLabel>();
      TextLayout::Settings s{l.rect.w, l.rect.h, l.size, l.alignment, true, 1};
      entry->layout = TextLayout::Build(RichText::Parse(l.text), s, FontLibrary::Instance());
    }
    entry->used = true;
    Graphic::Placement pl{{l.rect.x, l.rect.y}, {1, 1}, 0};
    TextPainter::Draw(renderer, entry->layout, 1, entry->texture, pl, {0, 0}, l.color, nullptr);
  }
  std::erase_if(drawn, [](const auto& entry) { return !entry.second->used; });
  labels_.clear();
}

void GuiLabel::Clear() {
  labels_.clear();
}

}  // namespace eng
