#pragma once

#include <memory>

#include "engine/audio/AudioBackend.h"

namespace eng {

// The sound service. On first use it opens the sound device; with none (no device, the dummy
// SDL audio driver, or after UseSilentBackend) a silent backend keeps the same state, so a
// source reads as playing for its clip's length either way.
//
// Sounds play in real time: pausing or slowing the game (the time scale) neither pauses nor
// stretches them, as the device mixer plays at its own rate; the level music goes on under the
// pause panel. The silent backend counts the same unscaled time.
class Audio {
 public:
  // No device from now on (headless runs, tests); sounds already on the device stop.
  static void UseSilentBackend();
  static AudioBackend& Backend();
  static bool silent() { return Backend().silent(); }
  // Closes the device (at the end of the program); the next use opens it again.
  static void Close();

 private:
  static void Open();
  static std::unique_ptr<AudioBackend>& Current();
  static inline bool forceSilent_ = false;
};

}  // namespace eng
