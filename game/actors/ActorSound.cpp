/*
 * Sets up a fighter's sound channels and chooses which of them takes a sound. Both PlaySound
 * overloads use the list Start fills, so nothing is heard before Start has run.
 */
#include "game/actors/ActorSound.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "game/common/GameSetting.h"
#include "game/common/PlayEffectSound.h"

namespace wf {

void ActorSound::Start() {
  auto& channels = eng::GameObject::Create(kChannelsName, &transform());
  audioSources.clear();
  for (int i = 0; i < audioSourceCount; ++i) {
    eng::AudioSource& channel = channels.AddComponent<eng::AudioSource>();
    PlayEffectSound::Attach(channel, AudioType::Sound);
    audioSources.push_back(&channel);
  }
}

void ActorSound::PlaySound(const Clip& sound, bool breakCurSound) {
  if (!GameSetting::isSound || !sound) return;
  // With breakCurSound the loop ends at the first channel, free or busy; without it, busy channels
  // are passed over.
  for (const eng::Ref<eng::AudioSource>& channel : audioSources) {
    if (!channel->isPlaying()) {
      channel->setClip(sound);
      channel->Play();
      return;
    }
    if (breakCurSound) {
      channel->PlayOneShot(sound);
      return;
    }
  }
}

void ActorSound::PlaySound(const Clip& sound, int maxCount) {
  // The empty check guards front(), which is undefined on an empty vector.
  if (maxCount < 1 || !GameSetting::isSound || !sound || audioSources.empty()) return;
  audioSources.front()->PlayOneShot(sound);
}

}  // namespace wf
