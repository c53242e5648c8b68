#pragma once

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/render/Renderer.h"
#include "engine/ui/TextLayout.h"

namespace eng {
class Image;
class Text;
class Transform;
}  // namespace eng

namespace wf {

// Widgets of the gallery's pages placed like a contact sheet is drawn: a rectangle from the
// parent's top-left corner, y down, in canvas pixels (on a page: view pixels). Pictures and
// labels take no presses, so a tap beside a real widget still turns the page.
class GalleryLayout {
 public:
  static constexpr eng::Color kInk{0.16f, 0.12f, 0.09f, 1};
  static constexpr eng::Color kFadedInk{0.42f, 0.34f, 0.26f, 1};

  static eng::GameObject& Box(const std::string& name, eng::Transform& parent,
                              const eng::ViewRect& rect);
  // A sprite stretched over the rectangle; empty sprite: a plain rectangle of the colour.
  static eng::Image& Picture(const std::string& name, eng::Transform& parent,
                             const eng::ViewRect& rect, const std::string& sprite,
                             eng::Color color = eng::Color::White());
  // A sprite as large as fits in the rectangle, centred, keeping its proportions.
  static eng::Image& Fitted(const std::string& name, eng::Transform& parent,
                            const eng::ViewRect& rect, const std::string& sprite);
  static eng::Text& Label(const std::string& name, eng::Transform& parent,
                          const eng::ViewRect& rect, const std::string& text, int size,
                          eng::TextAnchor alignment = eng::TextAnchor::MiddleCenter,
                          eng::Color color = kInk);
  // Makes the font smaller, down to minSize, until the text fits the width on one line.
  static void ShrinkToFit(eng::Text& text, float width, int minSize);
};

}  // namespace wf
