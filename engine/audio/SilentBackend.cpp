/*
 * Imitates playback with a table of start times and lengths checked against unscaled time. No
 * timer runs: whether a voice sounds is computed when asked, and finished tracks stay until the
 * next Start clears them out.
 */
#include "engine/audio/SilentBackend.h"

#include <cmath>

#include "engine/audio/AudioClip.h"
#include "engine/core/Time.h"

namespace eng {

// A loop sounds until stopped, unless its clip is empty.
bool SilentBackend::Sounding(const Track& track) const {
  if (track.loop) return track.length > 0;
  return Time::unscaledTime() - track.start < track.length;
}

Voice SilentBackend::Start(const AudioClip& clip, bool loop, float /*volume*/) {
  std::erase_if(tracks_, [this](const auto& entry) { return !Sounding(entry.second); });
  uint64_t token = ++next_;
  tracks_[token] = {Time::unscaledTime(), clip.length(), loop};
  return {-1, token};
}

bool SilentBackend::IsPlaying(const Voice& voice) const {
  auto it = tracks_.find(voice.token);
  return it != tracks_.end() && Sounding(it->second);
}

void SilentBackend::Stop(const Voice& voice) {
  tracks_.erase(voice.token);
}

void SilentBackend::EndLoop(const Voice& voice) {
  auto it = tracks_.find(voice.token);
  if (it == tracks_.end() || !it->second.loop) return;
  Track& track = it->second;
  track.loop = false;
  if (track.length <= 0) return;
  // Move the start up to the beginning of the round now playing.
  double rounds = std::floor((Time::unscaledTime() - track.start) / track.length);
  track.start += rounds * track.length;
}

}  // namespace eng
