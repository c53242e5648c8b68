#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <memory>
#include <string>

#include "AudioBuffer.h"
#include "Track.h"

namespace soundgen {

// A tiny tracker: tracks on a common step grid, mixed with a reverb send.
// A loop is whole bars; a track shorter than the song repeats to fill it.
class Song {
 public:
  Song(double bpm, int beatsPerBar, int stepsPerBeat, int channels = 2);

  Track& add(std::string name, std::shared_ptr<const Instrument> instrument);
  Song& reverb(double size, double damping);
  // Late-only timing drift and velocity spread, so repeats do not sound pasted.
  Song& humanize(double seconds, float velocity);
  Song& seed(std::uint64_t value);

  int stepsPerBar() const { return beatsPerBar_ * stepsPerBeat_; }
  int steps() const;
  double stepSeconds() const;
  std::size_t stepFrame(int step) const;

  // Exactly the song's bars long; throws std::invalid_argument when the tracks do not
  // fit whole bars or do not divide the song evenly.
  AudioBuffer renderLoop() const;
  // The song once through, with its ring-out up to `tailSeconds`.
  AudioBuffer renderOnce(double tailSeconds) const;

 private:
  struct Mix {
    AudioBuffer dry;
    AudioBuffer wet;
  };
  void checkLoop(int total) const;
  Mix renderTracks(int total, bool repeat) const;
  void renderTrack(const Track& track, int total, bool repeat, Random& random, Mix& mix) const;

  double bpm_;
  int beatsPerBar_;
  int stepsPerBeat_;
  int channels_;
  double reverbSize_ = 0.5;
  double reverbDamping_ = 0.5;
  double jitterSeconds_ = 0.0;
  float velocitySpread_ = 0.0f;
  std::uint64_t seed_ = 1;
  std::deque<Track> tracks_;
};

}  // namespace soundgen
