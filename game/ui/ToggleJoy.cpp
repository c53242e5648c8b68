/*
 * Links two toggles to the joystick mode. ShowCurrent sets both from the current setting without
 * raising events, Start then adds the listeners and OnDestroy removes them. A toggle that turns on
 * goes through SetDynamic to the stick.
 */
#include "game/ui/ToggleJoy.h"

#include "engine/core/World.h"
#include "engine/ui/Toggle.h"
#include "game/common/GameSetting.h"
#include "game/hero/PlayJoystick.h"
#include "game/ui/SettingsLog.h"

namespace wf {

void ToggleJoy::Awake() {
  ShowCurrent();  // right when the panel first shows, not a frame later
}

void ToggleJoy::ShowCurrent() {
  const bool dynamic = GameSetting::joystickDynamic;
  if (toggles[1]) toggles[1]->SetIsOnWithoutNotify(dynamic);
  if (toggles[0]) toggles[0]->SetIsOnWithoutNotify(!dynamic);
}

void ToggleJoy::Start() {
  ShowCurrent();
  if (toggles[0]) {
    listeners_[0] = toggles[0]->onValueChanged.AddListener(*this, [this](bool on) {
      // An off event is ignored, so when one toggle goes on as the other goes off, the mode is set
      // once.
      if (on) SetStaticJoy();
    });
  }
  if (toggles[1]) {
    listeners_[1] = toggles[1]->onValueChanged.AddListener(*this, [this](bool on) {
      if (on) SetDynamicJoy();
    });
  }
}

void ToggleJoy::OnDestroy() {
  for (size_t i = 0; i < toggles.size(); ++i) {
    if (toggles[i]) toggles[i]->onValueChanged.RemoveListener(listeners_[i]);
  }
}

void ToggleJoy::SetStaticJoy() {
  SetDynamic(false);
}

void ToggleJoy::SetDynamicJoy() {
  SetDynamic(true);
}

void ToggleJoy::SetDynamic(bool isDynamic) {
  // Looked up on first use and then kept in joystick for later changes.
  if (!joystick) joystick = eng::World::Instance().FindObjectOfType<PlayJoystick>();
  if (joystick) joystick->SetDynamic(isDynamic);
  LogSettings();
}

}  // namespace wf
