#include "engine/audio/Audio.h"

#include <cstdlib>
#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/audio/MixerBackend.h"
#include "engine/audio/SilentBackend.h"
#include "engine/core/Log.h"

namespace eng {

std::unique_ptr<AudioBackend>& Audio::Current() {
  static std::unique_ptr<AudioBackend> backend;
  return backend;
}

AudioBackend& Audio::Backend() {
  if (!Current()) Open();
  return *Current();
}

void Audio::Open() {
  const char* driver = std::getenv("SDL_AUDIODRIVER");
  std::string reason;
  if (forceSilent_) {
    reason = "asked for";
  } else if (driver && std::string(driver) == "dummy") {
    reason = "dummy audio driver";
  } else if (auto mixer = MixerBackend::Open(reason)) {
    Current() = std::move(mixer);
    log::Event("audio", {{"backend", "device"}});
    return;
  }
  Current() = std::make_unique<SilentBackend>();
  log::Event("audio", {{"backend", "silent"}, {"reason", reason}});
}

void Audio::UseSilentBackend() {
  forceSilent_ = true;
  if (Current() && !Current()->silent()) Close();
  if (!Current()) Open();
}

void Audio::Close() {
  if (!Current()) return;
  AudioClip::ReleaseDecoded();  // decoded for this device's format
  Current().reset();
}

}  // namespace eng
