/*
 * Drives one main voice and a list of one-shot voices on the current audio backend. Play and
 * PlayOneShot start voices, and changes of volume or mute are passed on to all that the source
 * still holds. A playing voice cannot be turned into a looping one, so setLoop leaves a request in
 * relaunch_ that Update carries out when the voice ends. Disabling the source stops everything and
 * drops that request.
 */
#include "engine/audio/AudioSource.h"

#include <cmath>

#include "engine/audio/Audio.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace eng {

void AudioSource::setClip(std::shared_ptr<AudioClip> clip) {
  if (clip == clip_) return;
  if (main_.valid()) Audio::Backend().Stop(main_);
  main_ = {};
  relaunch_ = false;
  clip_ = std::move(clip);
}

// Compares with mainLoops_, how the current voice was started, as loop_ may have changed since.
// Switching on and off again within one round merely cancels the pending restart.
void AudioSource::setLoop(bool loop) {
  if (loop == loop_) return;
  loop_ = loop;
  if (!MainPlaying()) return;
  if (loop && !mainLoops_) {
    relaunch_ = true;
  } else if (!loop && mainLoops_) {
    Audio::Backend().EndLoop(main_);
    mainLoops_ = false;
    relaunch_ = false;
  } else if (!loop) {
    relaunch_ = false;
  }
}

void AudioSource::setMute(bool mute) {
  mute_ = mute;
  ApplyVolume();
}

void AudioSource::setVolume(float volume) {
  if (!std::isfinite(volume)) {
    log::Error("a non-finite volume for the audio source on '" + gameObject().name() +
               "' was ignored");
    return;
  }
  volume_ = volume < 0 ? 0 : volume > 1 ? 1 : volume;
  ApplyVolume();
}

void AudioSource::ApplyVolume() {
  AudioBackend& backend = Audio::Backend();
  if (main_.valid()) backend.SetVolume(main_, Loudness(1));
  // Each one-shot keeps its own scale: at volume 0.5 a shot with scale 0.4 sounds at 0.2.
  for (const OneShot& shot : oneShots_) backend.SetVolume(shot.voice, Loudness(shot.scale));
}

// A source may be asked to play from the Awake of a neighbour, before its own OnEnable: what
// counts is that it is enabled on an active object.
bool AudioSource::CanPlay() const {
  return enabled() && gameObject().activeInHierarchy();
}

// Always restarts: a main voice still playing is stopped first, so the two never overlap.
void AudioSource::Play() {
  if (!clip_ || !CanPlay()) return;
  AudioBackend& backend = Audio::Backend();
  if (main_.valid()) backend.Stop(main_);
  main_ = backend.Start(*clip_, loop_, Loudness(1));
  mainLoops_ = loop_;
  relaunch_ = false;
}

void AudioSource::Stop() {
  AudioBackend& backend = Audio::Backend();
  if (main_.valid()) backend.Stop(main_);
  for (const OneShot& shot : oneShots_) backend.Stop(shot.voice);
  main_ = {};
  relaunch_ = false;
  oneShots_.clear();
}

void AudioSource::PlayOneShot(const std::shared_ptr<AudioClip>& clip, float volumeScale) {
  if (!clip || !CanPlay()) return;
  AudioBackend& backend = Audio::Backend();
  // Finished shots are dropped here, so the list does not grow with every sound played.
  std::erase_if(oneShots_, [&](const OneShot& s) { return !backend.IsPlaying(s.voice); });
  Voice voice = backend.Start(*clip, false, Loudness(volumeScale));
  if (voice.valid()) oneShots_.push_back({voice, volumeScale});
}

// A pending restart counts as playing, so the source does not read as stopped between the end of
// the clip and the next Update.
bool AudioSource::MainPlaying() const {
  return main_.valid() && (relaunch_ || Audio::Backend().IsPlaying(main_));
}

bool AudioSource::isPlaying() const {
  return voiceCount() > 0;
}

int AudioSource::voiceCount() const {
  AudioBackend& backend = Audio::Backend();
  int count = MainPlaying() ? 1 : 0;
  for (const OneShot& shot : oneShots_) count += backend.IsPlaying(shot.voice) ? 1 : 0;
  return count;
}

void AudioSource::OnEnable() {
  if (playOnAwake_ && clip_) Play();
}

void AudioSource::OnDisable() {
  Stop();
}

// The restart waits for this call, so a short gap can fall between the first round and the loop.
// The request is cleared even if no voice starts, so it is not retried.
void AudioSource::Update() {
  // A clip asked to loop while it played once starts over when it ends.
  if (relaunch_ && clip_ && !Audio::Backend().IsPlaying(main_)) {
    main_ = Audio::Backend().Start(*clip_, true, Loudness(1));
    mainLoops_ = true;
    relaunch_ = false;
  }
}

}  // namespace eng
