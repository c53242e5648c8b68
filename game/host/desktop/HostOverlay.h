#pragma once

#include <functional>
#include <string>

#include "engine/core/Math.h"
#include "engine/ui/TextLayout.h"

namespace eng {
class Button;
class GameObject;
class Image;
class Text;
class Transform;
}  // namespace eng

namespace wf {

// The widgets of the desktop host's pages, drawn over the game on a canvas of their own. The
// host is a program around the game, so it builds its pages from the engine's widgets; only
// its buttons' click is the game's, so that every button of the screen sounds alike.
// Places are canvas pixels: an anchor in 0 .. 1 of the parent, an offset and a size.
class HostOverlay {
 public:
  static constexpr int kSortingOrder = 1000;  // over every screen of the game

  // A page over the whole screen: a dimmer that catches every press, and a panel on it.
  static eng::Transform& Page(eng::Transform& root, const std::string& name, eng::Vec2 panelSize);
  static eng::Image& Picture(eng::Transform& parent, const std::string& name, eng::Vec2 anchor,
                             eng::Vec2 offset, eng::Vec2 size, const std::string& sprite);
  static eng::Text& Label(eng::Transform& parent, const std::string& name, eng::Vec2 anchor,
                          eng::Vec2 offset, eng::Vec2 size, const std::string& text, int fontSize,
                          eng::Color color,
                          eng::TextAnchor alignment = eng::TextAnchor::MiddleCenter);
  static eng::Button& Button(eng::Transform& parent, const std::string& name, eng::Vec2 anchor,
                             eng::Vec2 offset, eng::Vec2 size, const std::string& caption,
                             std::function<void()> onClick);
};

}  // namespace wf
