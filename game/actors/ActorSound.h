#pragma once

#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace eng {
class AudioClip;
class AudioSource;
}  // namespace eng

namespace wf {

// A fighter's own few sound channels, on a child "SoundManager" made when first started. Busy
// channels drop the sounds that may wait (footsteps) and layer the ones that must be heard
// (hits taken).
class ActorSound : public eng::Component {
 public:
  using Clip = std::shared_ptr<eng::AudioClip>;
  static constexpr const char* kChannelsName = "SoundManager";

  void Start() override;

  // Plays on the first free channel. With breakCurSound only the first channel is looked at
  // and a busy one gets the sound layered over it, so the sound always plays; without it, the
  // sound is dropped when every channel is busy. Nothing while sound is switched off.
  void PlaySound(const Clip& sound, bool breakCurSound);
  // Layers the sound over the first channel whatever it plays, when maxCount is at least 1.
  void PlaySound(const Clip& sound, int maxCount);

  int audioSourceCount = 3;
  std::vector<eng::Ref<eng::AudioSource>> audioSources;
};

}  // namespace wf
