/*
 * Passes the target scene to the loading scene through NextSceneId, and resets the shared statics.
 */
#include "game/common/GameSetting.h"

#include "engine/core/Scenes.h"
#include "game/common/Difficulty.h"
#include "game/common/GameFeel.h"
#include "game/common/PlayerOptions.h"

namespace wf {

void GameSetting::LoadSceneOnLoading(int level) {
  NextSceneId = level;
  eng::Scenes::Load(level_loading);
}

void GameSetting::Reset() {
  // These values repeat the header's initialisers, so a new default must be changed in both
  // places.
  isMusic = true;
  isSound = true;
  curLevelId = 1;
  isGame = false;
  isTest = true;
  testKeys = false;
  NextSceneId = 1;
  UpPosY = -0.5f;
  BottomPosY = -2.0f;
  joystickDynamic = false;
  // The player's own settings live for the process too.
  PlayerOptions::Reset();
  Difficulty::Reset();
  GameFeel::logEffects = false;
}

}  // namespace wf
