#include "FuzzLevel.h"

#include "FuzzWorld.h"
#include "engine/core/Scenes.h"
#include "engine/ui/UiPath.h"
#include "game/common/GameSetting.h"

namespace fuzz {
namespace {

constexpr int kStrikeEvery = 8;  // frames between two taps of the attack key

}  // namespace

void OpenScene(int sceneId, int frames) {
  eng::Scenes::Load(sceneId);
  Frames(frames);
}

void FightLevel(int level, int frames) {
  wf::GameSetting::curLevelId = level;
  OpenScene(wf::GameSetting::level_play, 2);
  eng::Input::KeyEvent(SDL_SCANCODE_RIGHT, true);
  for (int frame = 0; frame < frames; frame += kStrikeEvery) {
    TapKey(SDL_SCANCODE_J);
    Frames(kStrikeEvery - 1);
  }
  eng::Input::KeyEvent(SDL_SCANCODE_RIGHT, false);
}

void TapKey(eng::Input::Key key) {
  eng::Input::KeyEvent(key, true);
  Frames(1);
  eng::Input::KeyEvent(key, false);
}

void TapUi(const char* path) {
  constexpr int kAfterTap = 5;
  if (auto at = eng::UiPath::Centre(path)) {
    eng::Input::PointerEvent(eng::Input::PointerAction::Down, *at);
    Frames(1);
    eng::Input::PointerEvent(eng::Input::PointerAction::Up, *at);
  }
  Frames(kAfterTap);
}

void WinLevel(int resultFrames) {
  TapKey(SDL_SCANCODE_G);
  Frames(resultFrames);
}

}  // namespace fuzz

namespace fuzz {

void FightAndWinWith(const char* document, const std::uint8_t* data, std::size_t size) {
  constexpr int kLevel = 1;
  constexpr int kFightFrames = 70;  // the first enemies show after a second
  constexpr int kResultFrames = 30;
  BeginInput();
  SaveDocument(document, data, size);
  FightLevel(kLevel, kFightFrames);
  WinLevel(kResultFrames);
}

}  // namespace fuzz
