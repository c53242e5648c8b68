#pragma once

#include <array>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace eng {
class Toggle;
}

namespace wf {

class PlayJoystick;

// The pause panel's choice of joystick: toggle 0 keeps it in place, toggle 1 lets it follow the
// touch. The toggles start as the level set the joystick up (without calling their listeners);
// a toggle acts only when it turns on, and then changes the play screen's stick, which stores
// the choice in the config document.
class ToggleJoy : public eng::Component {
 public:
  void Awake() override;
  void Start() override;
  void OnDestroy() override;

  void SetStaticJoy();
  void SetDynamicJoy();

  std::array<eng::Ref<eng::Toggle>, 2> toggles;
  // The play screen's stick; found in the scene when not set.
  eng::Ref<PlayJoystick> joystick;

 private:
  void ShowCurrent();
  void SetDynamic(bool isDynamic);

  std::array<int, 2> listeners_{};
};

}  // namespace wf
