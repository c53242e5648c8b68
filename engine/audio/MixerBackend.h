#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioBackend.h"

namespace eng {

// Sounds on the device through SDL2_mixer, one mixer channel per voice. Channels are added as
// sounds pile up, up to a limit beyond which new sounds are dropped.
class MixerBackend : public AudioBackend {
 public:
  // nullptr, with the reason in `error`, when no device opens.
  static std::unique_ptr<MixerBackend> Open(std::string& error);
  ~MixerBackend() override;
  MixerBackend(const MixerBackend&) = delete;
  MixerBackend& operator=(const MixerBackend&) = delete;

  bool silent() const override { return false; }
  Voice Start(const AudioClip& clip, bool loop, float volume) override;
  bool IsPlaying(const Voice& voice) const override;
  void Stop(const Voice& voice) override;
  void SetVolume(const Voice& voice, float volume) override;
  void EndLoop(const Voice& voice) override;

 private:
  struct Channel {
    uint64_t token = 0;
    uint64_t startedMs = 0;
    uint64_t lengthMs = 0;
  };
  MixerBackend();
  bool Owns(const Voice& voice) const;
  int FreeChannel();

  std::vector<Channel> channels_;
  uint64_t next_ = 0;
};

}  // namespace eng
