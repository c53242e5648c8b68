#pragma once

#include <functional>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/ui/TextLayout.h"

namespace eng {
class Button;
class Image;
class Text;
class Transform;
}  // namespace eng

namespace wf {

// Small builders for the widgets of the game's screens. Places are in canvas pixels of the
// 854 x 480 view: an anchor (0 .. 1 of the parent, from the bottom-left), the pivot's offset
// from it, and a size.
class SceneUi {
 public:
  struct Place {
    eng::Vec2 anchor{0.5f, 0.5f};
    eng::Vec2 position;
    eng::Vec2 size{100, 100};
  };

  // The HUD's inks: the dimmer behind a dialog, the dark ink on parchment, the white of labels.
  static constexpr eng::Color kDimmer{0, 0, 0, 0.55f};
  static constexpr eng::Color kParchmentInk{0.11f, 0.08f, 0.06f, 1};
  static constexpr eng::Color kHudWhite{0.98f, 0.95f, 0.86f, 1};

  // A root canvas with its UI tree.
  static eng::GameObject& Canvas(const std::string& name, int sortingOrder = 0);
  // An empty element stretched over its parent.
  static eng::GameObject& Layer(const std::string& name, eng::Transform& parent);
  static eng::GameObject& Element(const std::string& name, eng::Transform& parent,
                                  const Place& place);
  static eng::Image& Picture(const std::string& name, eng::Transform& parent, const Place& place,
                             const std::string& sprite);
  // A plain rectangle of one colour over the whole parent (backdrops and dimmers).
  static eng::Image& Backdrop(const std::string& name, eng::Transform& parent, eng::Color color);
  static eng::Text& Label(const std::string& name, eng::Transform& parent, const Place& place,
                          const std::string& text, int fontSize,
                          eng::TextAnchor alignment = eng::TextAnchor::MiddleCenter,
                          eng::Color color = eng::Color::White());
  // A button with a picture and, when caption is not empty, a label on it (its font size by
  // the button's height unless given). It clicks when pressed (PlayButtonSound).
  static eng::Button& Button(const std::string& name, eng::Transform& parent, const Place& place,
                             const std::string& sprite, const std::string& caption,
                             std::function<void()> onClick, int captionSize = 0);
  // A parchment panel ("panel") of that size with a title, centred on a dimmed layer; returns
  // the panel.
  static eng::Transform& Dialog(eng::GameObject& layer, eng::Vec2 size, const std::string& title);
  // Dark ink around a HUD label, so it reads over the bright sky of every map.
  static eng::Text& Inked(eng::Text& label);
};

}  // namespace wf
