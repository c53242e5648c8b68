#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "Instrument.h"
#include "Pattern.h"

namespace soundgen {

// A placed note, in song steps.
struct TrackNote {
  int step = 0;
  int length = 1;
  int midi = -1;
  float velocity = 0.8f;
};

// One instrument's part of a song: patterns played one after another, plus its mix settings.
class Track {
 public:
  Track(std::string name, std::shared_ptr<const Instrument> instrument);

  // Appends a pattern `times` times; throws std::invalid_argument naming the track.
  Track& play(std::string_view text, int times = 1);
  // Song steps per pattern token for the patterns played after this call (2 = eighths
  // in a sixteenth grid).
  Track& stepsPerToken(int steps);
  Track& gain(float value);
  Track& pan(float value);
  // Share of the track sent to the song's reverb.
  Track& send(float value);
  Track& transpose(int semitones);
  // Fraction of a note's steps it is held.
  Track& legato(double value);

  const std::string& name() const { return name_; }
  const Instrument& instrument() const { return *instrument_; }
  int steps() const { return steps_; }
  std::vector<TrackNote> notes() const;
  float gain() const { return gain_; }
  float pan() const { return pan_; }
  float send() const { return send_; }
  double legato() const { return legato_; }

 private:
  std::string name_;
  std::shared_ptr<const Instrument> instrument_;
  std::vector<TrackNote> notes_;
  int steps_ = 0;
  int stepsPerToken_ = 1;
  int transpose_ = 0;
  float gain_ = 1.0f;
  float pan_ = 0.0f;
  float send_ = 0.0f;
  double legato_ = 0.9;
};

}  // namespace soundgen
