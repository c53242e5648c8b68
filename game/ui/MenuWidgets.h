#pragma once

#include <functional>
#include <string>

#include "engine/core/Math.h"
#include "game/ui/SceneUi.h"

namespace eng {
class Button;
class Image;
class Text;
class Transform;
}  // namespace eng

namespace wf {

// The look shared by the screens around the fight: the title backdrop, headings and lacquer
// buttons with cream captions outlined in ink, so they read over the painted backdrops.
class MenuWidgets {
 public:
  static constexpr eng::Color kCream{0.99f, 0.94f, 0.80f, 1};
  static constexpr eng::Color kInk{0.12f, 0.08f, 0.06f, 1};
  static constexpr const char* kBackdrop = "Sprites/UI/menu_bg";

  // The painted valley over the whole screen, darkened by `dim` (0: as painted).
  static void Backdrop(eng::Transform& ui, float dim);
  // A text outlined in ink.
  static eng::Text& Heading(const std::string& name, eng::Transform& parent,
                            const SceneUi::Place& place, const std::string& text, int fontSize,
                            eng::TextAnchor alignment = eng::TextAnchor::MiddleCenter,
                            eng::Color color = kCream);
  // A lacquer button with a caption; it clicks when pressed (PlayButtonSound).
  static eng::Button& Button(const std::string& name, eng::Transform& parent,
                             const SceneUi::Place& place, const std::string& caption,
                             std::function<void()> onClick);
  // A round picture button without a caption.
  static eng::Button& IconButton(const std::string& name, eng::Transform& parent,
                                 const SceneUi::Place& place, const std::string& sprite,
                                 std::function<void()> onClick);
  static void Ink(eng::Text& text, float width = 2);
};

}  // namespace wf
