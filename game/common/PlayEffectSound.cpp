/*
 * Each update compares a source's mute state with the music or sound switch and sets it only when
 * the two disagree.
 */
#include "game/common/PlayEffectSound.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "game/common/GameSetting.h"

namespace wf {

PlayEffectSound& PlayEffectSound::Attach(eng::AudioSource& source, AudioType type) {
  auto& keeper = source.gameObject().AddComponent<PlayEffectSound>();
  keeper.audioSource = &source;
  keeper.type = type;
  return keeper;
}

void PlayEffectSound::Awake() {
  // Fills only an empty reference, so the source given to Attach ends up set whether Awake runs
  // before or after it.
  if (!audioSource) audioSource = gameObject().GetComponent<eng::AudioSource>();
}

void PlayEffectSound::Update() {
  eng::AudioSource* source = audioSource.get();
  if (!source) return;
  const bool on = type == AudioType::Music ? GameSetting::isMusic : GameSetting::isSound;
  if (source->mute() == on) source->setMute(!on);
}

}  // namespace wf
