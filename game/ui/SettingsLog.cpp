/*
 * Logs three switches in one event, each read from GameSetting at the moment of the call.
 */
#include "game/ui/SettingsLog.h"

#include "engine/core/Log.h"
#include "game/common/GameSetting.h"

namespace wf {

void LogSettings() {
  eng::log::Event("setting", {{"music", GameSetting::isMusic ? "1" : "0"},
                              {"sound", GameSetting::isSound ? "1" : "0"},
                              {"joystick", GameSetting::joystickDynamic ? "moving" : "fixed"}});
}

}  // namespace wf
