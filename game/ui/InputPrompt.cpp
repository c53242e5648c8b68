/*
 * Keeps a small badge on a HUD control showing the key or pad button that triggers its action.
 * Attach makes the picture and its label as children of the control, hidden, and hands them to the
 * component. Each Update compares the last used device and the current label with what was shown
 * before, and only a difference leads to Show, which redraws the badge.
 */
#include "game/ui/InputPrompt.h"

#include <SDL_keyboard.h>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/input/Gamepads.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/common/PlayerOptions.h"
#include "game/ui/SceneUi.h"

namespace wf {
namespace {

using Device = eng::Input::Device;
using Button = eng::Gamepads::Button;

constexpr float kBadgeSize = 30;
// On the button's rim, up and to the right.
constexpr eng::Vec2 kBadgeAnchor{0.86f, 0.86f};
constexpr eng::Color kKeyInk{0.12f, 0.08f, 0.06f, 1};
constexpr eng::Color kPadWhite{0.96f, 0.94f, 0.9f, 1};

// The face buttons in the colours printed on Xbox-style pads.
eng::Color PadColor(Button button) {
  switch (button) {
    case Button::A:
      return {0.45f, 0.85f, 0.3f, 1};
    case Button::B:
      return {0.95f, 0.35f, 0.3f, 1};
    case Button::X:
      return {0.35f, 0.6f, 1, 1};
    case Button::Y:
      return {1, 0.85f, 0.25f, 1};
    default:
      return kPadWhite;
  }
}

std::string KeyName(eng::Input::Key key) {
  // SDL's own name for this key is "Escape"; the three letters used here get size 11 in Show
  // instead of 8.
  if (key == SDL_SCANCODE_ESCAPE) return "Esc";
  return SDL_GetScancodeName(key);
}

// The action's number is the index into the button list for the current pad's name, so that list
// has to follow the order of PadActions::Action.
Button PadButton(PadActions::Action action) {
  return PlayerOptions::PadButtons(eng::Gamepads::currentName())[static_cast<size_t>(action)];
}

}  // namespace

InputPrompt& InputPrompt::Attach(eng::GameObject& control, PadActions::Action action) {
  eng::GameObject& badge = eng::GameObject::Create(kBadge, &control.transform());
  eng::RectTransform::Of(badge).Place(kBadgeAnchor, {}, {kBadgeSize, kBadgeSize});
  eng::Image& face = badge.AddComponent<eng::Image>("Sprites/UI/prompt_key");
  // The badge lies over the control's rim, so it must let presses through to the control.
  face.setRaycastTarget(false);
  eng::Text& text =
      SceneUi::Label("key", badge.transform(), {{0.5f, 0.5f}, {0, 1}, {kBadgeSize, kBadgeSize}}, "",
                     15, eng::TextAnchor::MiddleCenter, kKeyInk);
  text.setBold(true);
  text.setWrap(false);
  // Hidden to match a new prompt's fields (touch, empty label, not shown): until a key or pad is
  // used, Update finds no difference and leaves the badge alone.
  badge.SetActive(false);
  auto& prompt = control.AddComponent<InputPrompt>();
  prompt.action = action;
  prompt.badge = &badge;
  prompt.face = &face;
  prompt.text = &text;
  return prompt;
}

std::string InputPrompt::Label(PadActions::Action action, Device device) {
  switch (device) {
    case Device::Keyboard:
      return KeyName(PadActions::InfoOf(action).keyboard);
    case Device::Pad:
      return eng::Gamepads::ButtonName(PadButton(action));
    default:
      return "";
  }
}

void InputPrompt::Update() {
  const Device device = eng::Input::LastDevice();
  const std::string says = Label(action, device);
  // The label is compared too, because a new binding or another pad can change the text while the
  // device stays the same.
  if (device == device_ && says == said_ && shown_ == (device != Device::Touch)) return;
  Show(device);
}

void InputPrompt::Show(Device device) {
  device_ = device;
  said_ = Label(action, device);
  shown_ = device != Device::Touch;
  if (badge) badge->SetActive(shown_);
  // After a touch the picture and text keep their old content; the next key or pad press sets both
  // again.
  if (!shown_) return;
  const bool pad = device == Device::Pad;
  if (face) face->SetSpriteName(pad ? "Sprites/UI/prompt_pad" : "Sprites/UI/prompt_key");
  if (text) {
    text->setText(said_);
    // Longer names ("Esc", "Start") in smaller letters, so they stay on the badge.
    text->setFontSize(said_.size() > 3 ? 8 : said_.size() > 2 ? 11 : 15);
    text->SetColor(pad ? PadColor(PadButton(action)) : kKeyInk);
  }
}

}  // namespace wf
