#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace eng {
class AudioSource;
}

namespace wf {

// Which switch silences an audio source.
enum class AudioType { Music = 0, Sound = 1 };

// Keeps an audio source muted while its switch (GameSetting.isMusic or isSound) is off. It only
// mutes: whatever plays goes on unheard, so switching back on resumes where it was.
class PlayEffectSound : public eng::Component {
 public:
  // Adds the component next to `source`.
  static PlayEffectSound& Attach(eng::AudioSource& source, AudioType type);

  // The audio source on this object when none was set.
  void Awake() override;
  // Runs while paused too.
  void Update() override;

  eng::Ref<eng::AudioSource> audioSource;
  AudioType type = AudioType::Sound;
};

}  // namespace wf
