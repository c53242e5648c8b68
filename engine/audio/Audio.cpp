#include "engine/audio/Audio.h"

#include <SDL_thread.h>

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

std::future<Audio::Opened>& Audio::Opening() {
  static std::future<Opened> opening;
  return opening;
}

AudioBackend& Audio::Backend() {
  if (!Current()) Open();
  return *Current();
}

Audio::Opened Audio::OpenDevice() {
  const char* driver = std::getenv("SDL_AUDIODRIVER");
  Opened opened;
  if (forceSilent_) {
    opened.reason = "asked for";
  } else if (driver && std::string(driver) == "dummy") {
    opened.reason = "dummy audio driver";
  } else {
    opened.device = MixerBackend::Open(opened.reason);
  }
  return opened;
}

void Audio::OpenInBackground() {
  if (Current() || Opening().valid()) return;
#if defined(__EMSCRIPTEN__) && !defined(__EMSCRIPTEN_PTHREADS__)
  Open();  // no threads: at once
#else
  Opening() = std::async(std::launch::async, [] {
    Opened opened = OpenDevice();
    // SDL keeps per-thread data (its error texts) for threads it did not start: free it here.
    SDL_TLSCleanup();
    return opened;
  });
#endif
}

void Audio::Open() {
  Opened opened = Opening().valid() ? Opening().get() : OpenDevice();
  if (opened.device) {
    Current() = std::move(opened.device);
    log::Event("audio", {{"backend", "device"}});
    return;
  }
  Current() = std::make_unique<SilentBackend>();
  log::Event("audio", {{"backend", "silent"}, {"reason", opened.reason}});
}

void Audio::UseSilentBackend() {
  forceSilent_ = true;
  if (Opening().valid()) Open();  // a device on its way is taken, then let go
  if (Current() && !Current()->silent()) Close();
  if (!Current()) Open();
}

void Audio::Close() {
  if (Opening().valid()) Open();
  if (!Current()) return;
  AudioClip::ReleaseDecoded();  // decoded for this device's format
  Current().reset();
}

}  // namespace eng
