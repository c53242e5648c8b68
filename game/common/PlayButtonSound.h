#pragma once

#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/PointerHandlers.h"

namespace eng {
class AudioClip;
class AudioSource;
}  // namespace eng

namespace wf {

// The click of a button: a press on the button plays one of the clips under "Sound/button",
// chosen at random, while sound is on. Every button shares one channel, the audio source of the
// object "_sound", made under "Main Camera" (or at the root without a camera) by the first
// button that needs it.
class PlayButtonSound : public eng::Component, public eng::PointerDownHandler {
 public:
  static constexpr const char* kClipFolder = "Sound/button";
  static constexpr const char* kSoundObject = "_sound";
  static constexpr const char* kCamera = "Main Camera";

  // Loads the clips and finds (or makes) the shared channel.
  void Start() override;
  // A press on a button that cannot be used now makes no sound.
  void OnPointerDown(const eng::PointerEventData& data) override;

  std::vector<std::shared_ptr<eng::AudioClip>> sound;
  eng::Ref<eng::AudioSource> _soundSource;
  eng::ObjectRef _Sound;

 private:
  eng::AudioSource* Channel();
};

}  // namespace wf
