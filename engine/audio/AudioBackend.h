#pragma once

#include <cstdint>

namespace eng {

class AudioClip;

// One sound started on a backend. An empty voice (token 0) never plays.
struct Voice {
  int channel = -1;
  uint64_t token = 0;
  bool valid() const { return token != 0; }
};

// Where sounds go: the sound device, or nowhere with the same timing.
class AudioBackend {
 public:
  virtual ~AudioBackend() = default;
  virtual bool silent() const = 0;
  // An empty voice when the clip cannot sound.
  virtual Voice Start(const AudioClip& clip, bool loop, float volume) = 0;
  virtual bool IsPlaying(const Voice& voice) const = 0;
  virtual void Stop(const Voice& voice) = 0;
  virtual void SetVolume(const Voice& voice, float volume) = 0;
  // A looping voice plays its current round to the end, then stops.
  virtual void EndLoop(const Voice& voice) = 0;
};

}  // namespace eng
