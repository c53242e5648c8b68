#include "game/ui/SceneUi.h"

#include <utility>

#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace wf {
namespace {

constexpr eng::Color kCaptionInk{0.11f, 0.08f, 0.06f, 1};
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
  eng::Image& picture = Picture(name, parent, place, sprite);
  eng::Button& button = picture.gameObject().AddComponent<eng::Button>();
  button.onClick.AddListener(std::move(onClick));
  if (!caption.empty()) {
    const int size = captionSize > 0 ? captionSize : static_cast<int>(place.size.y * kCaptionShare);
    eng::Text& text = Label("caption", picture.transform(), {{0.5f, 0.5f}, {}, place.size}, caption,
                            size, eng::TextAnchor::MiddleCenter, kCaptionInk);
    text.setWrap(false);
  }
  return button;
}

}  // namespace wf
