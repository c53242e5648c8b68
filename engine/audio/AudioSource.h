#pragma once

#include <memory>
#include <vector>

#include "engine/audio/AudioBackend.h"
#include "engine/core/Component.h"

namespace eng {

class AudioClip;

// A channel that plays one clip at a time and any number of one-shot sounds layered over it.
// It plays only while enabled on an active object and stops when switched off. A muted source
// goes on playing unheard. Sounds follow real time (see Audio).
class AudioSource : public Component {
 public:
  const std::shared_ptr<AudioClip>& clip() const { return clip_; }
  // Another clip stops the one playing.
  void setClip(std::shared_ptr<AudioClip> clip);
  bool loop() const { return loop_; }
  // Takes effect on the clip playing too: switched on, it plays again from the start once it
  // ends; switched off, it ends after the current round.
  void setLoop(bool loop);
  bool mute() const { return mute_; }
  void setMute(bool mute);
  float volume() const { return volume_; }
  // Kept within 0..1; a non-finite volume is ignored with a logged error.
  void setVolume(float volume);
  bool playOnAwake() const { return playOnAwake_; }
  void setPlayOnAwake(bool play) { playOnAwake_ = play; }

  // The clip from its start; one-shots go on. Nothing without a clip.
  void Play();
  // The clip and every one-shot.
  void Stop();
  // The clip once, over whatever plays, at volume × volumeScale. Nothing for no clip.
  void PlayOneShot(const std::shared_ptr<AudioClip>& clip, float volumeScale = 1);
  // Whether the clip or any one-shot still sounds.
  bool isPlaying() const;
  // How many sounds of this source are sounding now.
  int voiceCount() const;

  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

 private:
  struct OneShot {
    Voice voice;
    float scale = 1;
  };
  float Loudness(float scale) const { return mute_ ? 0 : volume_ * scale; }
  bool CanPlay() const;
  bool MainPlaying() const;
  void ApplyVolume();

  std::shared_ptr<AudioClip> clip_;
  bool loop_ = false;
  bool mute_ = false;
  float volume_ = 1;
  bool playOnAwake_ = false;
  Voice main_;
  bool mainLoops_ = false;
  bool relaunch_ = false;  // looping asked for while the clip played once
  std::vector<OneShot> oneShots_;
};

}  // namespace eng
