// The saved "levelLock" document: the level select reads it (and adds the levels it lacks),
// Challenge plays the chosen level through the loading screen, a win unlocks the next level,
// and Continue leads back to the level select, which reads it again.
#include "FuzzLevel.h"
#include "FuzzTarget.h"
#include "FuzzWorld.h"
#include "game/common/GameSetting.h"

WF_FUZZ_TARGET(store_level_lock) {
  constexpr int kSelectFrames = 10;
  constexpr int kLoadingFrames = 130;
  constexpr int kResultFrames = 150;
  fuzz::BeginInput();
  fuzz::SaveDocument("levelLock", data, size);
  fuzz::OpenScene(wf::GameSetting::level_select, kSelectFrames);
  fuzz::TapUi("Canvas/UI/btn_challenge");
  fuzz::Frames(kLoadingFrames);
  fuzz::WinLevel(kResultFrames);
  fuzz::TapUi("Canvas/UI/UIGameReslut/winPanel/btn_continue");
  fuzz::Frames(kLoadingFrames);
}
