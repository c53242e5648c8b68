/*
 * Builds UI widgets in layers of helpers: Layer and Element create an object and lay out its
 * rectangle, Picture, Backdrop and Label add one graphic to it, and Button and Dialog combine
 * those. Each returns a reference to what it made, so that a caller can style it further or use it
 * as the parent of more widgets. Nothing is remembered between calls.
 */
#include "game/ui/SceneUi.h"

#include <utility>

#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Outline.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/common/PlayButtonSound.h"

namespace wf {
namespace {

constexpr float kCaptionShare = 0.45f;  // caption font size as a share of the button's height

}  // namespace

eng::GameObject& SceneUi::Canvas(const std::string& name, int sortingOrder) {
  eng::GameObject& canvas = eng::GameObject::Create(name);
  eng::RectTransform::Of(canvas);
  canvas.AddComponent<eng::Canvas>().setSortingOrder(sortingOrder);
  return canvas;
}

eng::GameObject& SceneUi::Layer(const std::string& name, eng::Transform& parent) {
  eng::GameObject& layer = eng::GameObject::Create(name, &parent);
  eng::RectTransform::Of(layer).Stretch();
  return layer;
}

// The offset runs right and up from the anchor: anchor {1, 1} with position {-236, -40} puts the
// pivot 236 left of and 40 below the parent's top-right corner.
eng::GameObject& SceneUi::Element(const std::string& name, eng::Transform& parent,
                                  const Place& place) {
  eng::GameObject& element = eng::GameObject::Create(name, &parent);
  eng::RectTransform::Of(element).Place(place.anchor, place.position, place.size);
  return element;
}

eng::Image& SceneUi::Picture(const std::string& name, eng::Transform& parent, const Place& place,
                             const std::string& sprite) {
  return Element(name, parent, place).AddComponent<eng::Image>(sprite);
}

eng::Image& SceneUi::Backdrop(const std::string& name, eng::Transform& parent, eng::Color color) {
  eng::Image& image = Layer(name, parent).AddComponent<eng::Image>();
  image.SetColor(color);
  return image;
}

eng::Text& SceneUi::Label(const std::string& name, eng::Transform& parent, const Place& place,
                          const std::string& text, int fontSize, eng::TextAnchor alignment,
                          eng::Color color) {
  eng::Text& label = Element(name, parent, place).AddComponent<eng::Text>(text);
  label.setFontSize(fontSize);
  label.setAlignment(alignment);
  label.SetColor(color);
  label.setRaycastTarget(false);  // labels never catch presses meant for what lies under them
  return label;
}

eng::Button& SceneUi::Button(const std::string& name, eng::Transform& parent, const Place& place,
                             const std::string& sprite, const std::string& caption,
                             std::function<void()> onClick, int captionSize) {
  // Picture, button and click sound share one object, while the caption is a child of it. As
  // labels take no raycasts, a press on the words still reaches the picture.
  eng::Image& picture = Picture(name, parent, place, sprite);
  eng::Button& button = picture.gameObject().AddComponent<eng::Button>();
  button.onClick.AddListener(std::move(onClick));
  picture.gameObject().AddComponent<PlayButtonSound>();
  if (!caption.empty()) {
    // A captionSize of 0 or less means a size from the height, cut to a whole number: a button 48
    // high gets 48 * 0.45 = 21.6, so 21.
    const int size = captionSize > 0 ? captionSize : static_cast<int>(place.size.y * kCaptionShare);
    eng::Text& text = Label("caption", picture.transform(), {{0.5f, 0.5f}, {}, place.size}, caption,
                            size, eng::TextAnchor::MiddleCenter, kParchmentInk);
    // Without wrapping, a caption wider than the button stays on one line instead of breaking into
    // a second.
    text.setWrap(false);
  }
  return button;
}

eng::Transform& SceneUi::Dialog(eng::GameObject& layer, eng::Vec2 size, const std::string& title) {
  // The dimmer is created before the panel because later siblings draw over earlier ones; the
  // other way round it would darken the panel too.
  Backdrop("dimmer", layer.transform(), kDimmer);
  eng::Image& panel =
      Picture("panel", layer.transform(), {{0.5f, 0.5f}, {}, size}, "Sprites/UI/panel");
  // The title hangs from the panel's top edge, so it keeps its place at any panel height. Its
  // width leaves 20 at each side: 740 on a panel 780 wide.
  Label("title", panel.transform(), {{0.5f, 1}, {0, -40}, {size.x - 40, 44}}, title, 30,
        eng::TextAnchor::MiddleCenter, kParchmentInk);
  return panel.transform();
}

eng::Text& SceneUi::Inked(eng::Text& label) {
  // Every call adds an Outline component to the label's object, so a label needs this once.
  auto& outline = label.gameObject().AddComponent<eng::Outline>();
  outline.setEffectColor(kParchmentInk);
  outline.setEffectDistance({2, -2});
  return label;
}

}  // namespace wf
