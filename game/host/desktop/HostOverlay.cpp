/*
 * Builds the widgets of full-screen pages laid over the game. Each builds on the one below it:
 * Element makes and places a named child object, Picture and Label put an image or a text on one,
 * and Button stacks a Picture, the engine's button and a Label. A caller starts with Page and
 * passes the transform it returns as the parent of the rest. Nothing is stored here, so a page
 * lives and goes with its scene objects.
 */
#include "game/host/desktop/HostOverlay.h"

#include <utility>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Outline.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/common/PlayButtonSound.h"

namespace wf {
namespace {

constexpr eng::Color kDimmer{0.02f, 0.01f, 0.0f, 0.72f};
constexpr eng::Color kCaption{0.99f, 0.94f, 0.80f, 1};
constexpr eng::Color kCaptionInk{0.16f, 0.06f, 0.04f, 1};
constexpr const char* kPanelSprite = "Sprites/UI/panel";
constexpr const char* kButtonSprite = "Sprites/UI/button";

eng::GameObject& Element(eng::Transform& parent, const std::string& name, eng::Vec2 anchor,
                         eng::Vec2 offset, eng::Vec2 size) {
  eng::GameObject& element = eng::GameObject::Create(name, &parent);
  eng::RectTransform::Of(element).Place(anchor, offset, size);
  return element;
}

}  // namespace

eng::Transform& HostOverlay::Page(eng::Transform& root, const std::string& name,
                                  eng::Vec2 panelSize) {
  eng::GameObject& page = eng::GameObject::Create(name, &root);
  eng::RectTransform::Of(page).Stretch();
  page.AddComponent<eng::Image>().SetColor(kDimmer);
  // The caller gets the panel, so places on the page are measured from the panel. The dimmer is
  // the panel's parent: removing the panel alone would leave the dimmer over the screen.
  return Picture(page.transform(), "panel", {0.5f, 0.5f}, {}, panelSize, kPanelSprite).transform();
}

eng::Image& HostOverlay::Picture(eng::Transform& parent, const std::string& name, eng::Vec2 anchor,
                                 eng::Vec2 offset, eng::Vec2 size, const std::string& sprite) {
  return Element(parent, name, anchor, offset, size).AddComponent<eng::Image>(sprite);
}

eng::Text& HostOverlay::Label(eng::Transform& parent, const std::string& name, eng::Vec2 anchor,
                              eng::Vec2 offset, eng::Vec2 size, const std::string& text,
                              int fontSize, eng::Color color, eng::TextAnchor alignment) {
  eng::Text& label = Element(parent, name, anchor, offset, size).AddComponent<eng::Text>(text);
  label.setFontSize(fontSize);
  label.setAlignment(alignment);
  label.SetColor(color);
  // A label lies over its button's face, so it must let presses through to it.
  label.setRaycastTarget(false);
  return label;
}

eng::Button& HostOverlay::Button(eng::Transform& parent, const std::string& name, eng::Vec2 anchor,
                                 eng::Vec2 offset, eng::Vec2 size, const std::string& caption,
                                 std::function<void()> onClick) {
  eng::Image& face = Picture(parent, name, anchor, offset, size, kButtonSprite);
  eng::Button& button = face.gameObject().AddComponent<eng::Button>();
  // The callback is moved into the button, so onClick must not be used after this line.
  button.onClick.AddListener(std::move(onClick));
  face.gameObject().AddComponent<PlayButtonSound>();  // the same click as the game's buttons
  // The font size follows the height and is cut to a whole number: 60 pixels give 25.2, so 25.
  eng::Text& text = Label(face.transform(), "caption", {0.5f, 0.5f}, {0, 2}, size, caption,
                          static_cast<int>(size.y * 0.42f), kCaption);
  text.setWrap(false);
  auto& outline = text.gameObject().AddComponent<eng::Outline>();
  outline.setEffectColor(kCaptionInk);
  outline.setEffectDistance({1.5f, -1.5f});
  return button;
}

}  // namespace wf
