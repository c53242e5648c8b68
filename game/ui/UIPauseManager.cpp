/*
 * Keeps the two switch pictures in step with the flags in GameSetting. A click flips its flag,
 * redraws that switch and then logs the settings, while ShowSettings redraws both from the flags.
 * The listener ids taken in Start are handed back in OnDestroy.
 */
#include "game/ui/UIPauseManager.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/common/GameSetting.h"
#include "game/level/GameManager.h"
#include "game/ui/SettingsLog.h"

namespace wf {

void UIPauseManager::Awake() {
  instance_ = this;
  // Right when the panel first shows, not a frame later.
  ShowSettings();
}

void UIPauseManager::Start() {
  // Drawn again because the flags may have changed between Awake and Start.
  ShowSettings();
  if (toggle_sound) {
    soundListener_ = toggle_sound->onClick.AddListener(*this, [this] { OnSoundClick(); });
  }
  if (toggle_music) {
    musicListener_ = toggle_music->onClick.AddListener(*this, [this] { OnMusicClick(); });
  }
}

void UIPauseManager::ShowSettings() {
  Show(toggle_sound, GameSetting::isSound);
  Show(toggle_music, GameSetting::isMusic);
}

void UIPauseManager::OnDestroy() {
  if (toggle_sound) toggle_sound->onClick.RemoveListener(soundListener_);
  if (toggle_music) toggle_music->onClick.RemoveListener(musicListener_);
}

void UIPauseManager::OnSoundClick() {
  GameSetting::isSound = !GameSetting::isSound;
  Show(toggle_sound, GameSetting::isSound);
  LogSettings();
}

void UIPauseManager::OnMusicClick() {
  GameSetting::isMusic = !GameSetting::isMusic;
  Show(toggle_music, GameSetting::isMusic);
  GameManager* level = GameManager::Instance();
  // Mute is the opposite of the flag: music on means mute false. Without a level or its source,
  // only the flag and the picture change.
  if (level && level->_bgmSource) level->_bgmSource->setMute(!GameSetting::isMusic);
  LogSettings();
}

void UIPauseManager::Show(const eng::Ref<eng::Button>& toggle, bool on) {
  if (!toggle) return;
  eng::Image* picture = toggle->gameObject().GetComponent<eng::Image>();
  if (!picture) return;
  picture->SetSpriteName(on ? toggle_on : toggle_off);
  // Comes after the sprite is set, since the size is taken from it.
  picture->SetNativeSize();
}

}  // namespace wf
