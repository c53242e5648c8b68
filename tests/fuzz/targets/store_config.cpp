// The saved "config" document: the title screen, then level 1, whose pause settings switch
// the stick between following and fixed (each switch a save), then a win.
#include "FuzzLevel.h"
#include "FuzzTarget.h"
#include "FuzzWorld.h"
#include "game/common/GameSetting.h"

WF_FUZZ_TARGET(store_config) {
  constexpr int kMenuFrames = 10;
  constexpr int kFightFrames = 30;
  constexpr int kResultFrames = 30;
  fuzz::BeginInput();
  fuzz::SaveDocument("config", data, size);
  fuzz::OpenScene(wf::GameSetting::level_mainMenu, kMenuFrames);
  fuzz::FightLevel(1, kFightFrames);
  fuzz::TapUi("Canvas/UI/btn_pause");
  fuzz::TapUi("Canvas/UI/pausePanel/settings/toggle_moving");
  fuzz::TapUi("Canvas/UI/pausePanel/settings/toggle_fixed");
  fuzz::TapUi("Canvas/UI/pausePanel/panel/btn_continue");
  fuzz::WinLevel(kResultFrames);
}
