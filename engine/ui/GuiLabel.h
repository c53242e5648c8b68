#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/Renderer.h"
#include "engine/ui/TextLayout.h"

namespace eng {

// Immediate-mode labels: a component calls Draw from its Update or LateUpdate every frame it
// wants the label shown, and the label is drawn over every canvas in that frame only.
class GuiLabel {
 public:
  // `rect` is in view pixels (origin top-left, y down); the text takes markup.
  static void Draw(const ViewRect& rect, const std::string& text, int size = 14,
                   Color color = Color::White(), TextAnchor alignment = TextAnchor::UpperLeft);
  // Labels asked for and not drawn yet (for tests and tools).
  static size_t pendingCount();
  // Draws the labels of the frame just run and forgets them.
  static void DrawPending(Renderer& renderer);
  static void Clear();

 private:
  struct Label {
    ViewRect rect;
    std::string text;
    int size;
    Color color;
    TextAnchor alignment;
  };
  static void DropStale();

  static inline std::vector<Label> labels_;
  static inline int64_t frame_ = -1;  // the frame the labels were asked for in
};

}  // namespace eng
