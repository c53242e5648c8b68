/*
 * Loads the level's clips and plays them through two sources, one for music and one for single
 * sounds. Load must run before StartLevelMusic, which indexes the list it fills. The chosen loop
 * stays in _gameing, so it can be played again after a revive.
 */
#include "game/level/LevelMusic.h"

#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Fault.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "game/common/BgmManager.h"
#include "game/common/GameSetting.h"

namespace wf {

void LevelMusic::Load() {
  bgms = eng::AudioClip::LoadAll(kMusicFolder);
  _gameWin = eng::AudioClip::Load(kWinMusic);
  _gameLose = eng::AudioClip::Load(kLoseMusic);
}

void LevelMusic::StartLevelMusic(int bgmId) {
  if (bgmId < 0 || bgmId >= static_cast<int>(bgms.size())) {
    throw eng::Fault("music index " + std::to_string(bgmId) + " is not one of the " +
                     std::to_string(bgms.size()) + " clips in " + kMusicFolder);
  }
  _gameing = bgms[static_cast<size_t>(bgmId)];
  Play(_gameing, true);
}

void LevelMusic::Play(const Clip& clip, bool isLoop) {
  if (!GameSetting::isMusic || !_bgmSource) return;
  _bgmSource->setClip(clip);
  _bgmSource->Play();
  _bgmSource->setLoop(isLoop);
}

void LevelMusic::PlayOnce(const Clip& clip) const {
  if (!GameSetting::isSound || !clip || !_soundSource) return;
  _soundSource->PlayOneShot(clip);
}

void LevelMusic::KeepLastBgmManager() {
  std::vector<BgmManager*> keepers = eng::World::Instance().FindObjectsOfType<BgmManager>();
  // Stops one short of the end: of 3 keepers, 0 and 1 go and 2 stays. Written as i + 1 because
  // size() - 1 would wrap around on an empty list.
  for (size_t i = 0; i + 1 < keepers.size(); ++i) {
    eng::World::Instance().Destroy(keepers[i]->gameObject());
  }
}

}  // namespace wf
