#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/input/Input.h"
#include "game/common/PadActions.h"

namespace eng {
class GameObject;
class Image;
class Text;
}  // namespace eng

namespace wf {

// The key or pad button of a HUD button's action, in a small badge on the button, following
// the device the player pressed last: a key cap with "J" after the keyboard, a round pad button
// with "A" (in the pad's colours) after a gamepad, and nothing after a touch.
class InputPrompt : public eng::Component {
 public:
  static constexpr const char* kBadge = "prompt";

  // Puts a badge on the control for the action.
  static InputPrompt& Attach(eng::GameObject& control, PadActions::Action action);

  void Update() override;

  // What the badge says for a device ("" for touch).
  static std::string Label(PadActions::Action action, eng::Input::Device device);

  PadActions::Action action = PadActions::Action::Attack;
  eng::Ref<eng::GameObject> badge;
  eng::Ref<eng::Image> face;
  eng::Ref<eng::Text> text;

 private:
  void Show(eng::Input::Device device);

  bool shown_ = false;
  eng::Input::Device device_ = eng::Input::Device::Touch;
  std::string said_;
};

}  // namespace wf
