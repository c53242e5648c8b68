#pragma once

#include <unordered_map>

#include "engine/audio/AudioBackend.h"

namespace eng {

// No sound, same timing: a voice plays for its clip's length of real (unscaled) time, as it
// would on the device, so the game's channel logic runs the same in headless runs and tests.
class SilentBackend : public AudioBackend {
 public:
  bool silent() const override { return true; }
  Voice Start(const AudioClip& clip, bool loop, float volume) override;
  bool IsPlaying(const Voice& voice) const override;
  void Stop(const Voice& voice) override;
  void SetVolume(const Voice&, float) override {}
  void EndLoop(const Voice& voice) override;

 private:
  struct Track {
    double start = 0;
    double length = 0;
    bool loop = false;
  };
  bool Sounding(const Track& track) const;

  std::unordered_map<uint64_t, Track> tracks_;
  uint64_t next_ = 0;
};

}  // namespace eng
