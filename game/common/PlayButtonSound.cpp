/*
 * Plays a random click on a press through an audio source that the buttons share. Start loads the
 * clips and sets up the channel; each press checks the sound switch, the clips and the button's
 * state, then asks Channel again, which returns the kept source or finds or makes one.
 */
#include "game/common/PlayButtonSound.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/ui/Selectable.h"
#include "game/common/GameSetting.h"
#include "game/common/PlayEffectSound.h"

namespace wf {

void PlayButtonSound::Start() {
  sound = eng::AudioClip::LoadAll(kClipFolder);
  // With null entries gone, OnPointerDown can pick by size alone and treat an empty list as
  // silence.
  std::erase(sound, nullptr);  // any of the clicks will do
  Channel();
}

eng::AudioSource* PlayButtonSound::Channel() {
  if (_soundSource) return _soundSource.get();
  eng::GameObject* shared = eng::GameObject::Find(kSoundObject);
  if (!shared) {
    eng::GameObject* camera = eng::GameObject::Find(kCamera);
    shared = &eng::GameObject::Create(kSoundObject, camera ? &camera->transform() : nullptr);
  }
  _Sound = shared;
  _soundSource = shared->GetComponent<eng::AudioSource>();
  if (!_soundSource) {
    eng::AudioSource& source = shared->AddComponent<eng::AudioSource>();
    // Attached only along with a new source, so buttons that find the shared one add no second
    // keeper.
    PlayEffectSound::Attach(source, AudioType::Sound);
    _soundSource = &source;
  }
  return _soundSource.get();
}

void PlayButtonSound::OnPointerDown(const eng::PointerEventData& /*data*/) {
  if (!GameSetting::isSound || sound.empty()) return;
  if (auto* selectable = gameObject().GetComponent<eng::Selectable>()) {
    if (!selectable->IsInteractable()) return;
  }
  eng::AudioSource* channel = Channel();
  const auto& clip =
      sound[static_cast<size_t>(eng::Random::Range(0, static_cast<int>(sound.size())))];
  if (channel) channel->PlayOneShot(clip);
}

}  // namespace wf
