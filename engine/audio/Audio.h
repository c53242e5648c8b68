#pragma once

#include <future>
#include <memory>
#include <string>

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
  // Starts opening the device on a thread of its own (probing the sound system can take a
  // tenth of a second), so the program shows its first frames meanwhile; the first use waits
  // for it. Call it once the window is open, as SDL's video must start first.
  static void OpenInBackground();
  static AudioBackend& Backend();
  static bool silent() { return Backend().silent(); }
  // Closes the device (at the end of the program); the next use opens it again.
  static void Close();

 private:
  struct Opened {
    std::unique_ptr<AudioBackend> device;  // null when none opens
    std::string reason;
  };
  static Opened OpenDevice();
  static void Open();
  static std::unique_ptr<AudioBackend>& Current();
  static std::future<Opened>& Opening();
  static inline bool forceSilent_ = false;
};

}  // namespace eng
