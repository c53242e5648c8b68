/*
 * Collects one instrument's notes on the song's step grid. play parses a text and places its
 * events from steps_, the running end of the track, then moves that end on by the pattern's
 * length. stepsPerToken and transpose are worked into the notes as they are placed, so they affect
 * later play calls only; gain, pan, send and legato are read when the song renders and cover the
 * whole track.
 */
#include "Track.h"

#include <algorithm>
#include <stdexcept>

namespace soundgen {

Track::Track(std::string name, std::shared_ptr<const Instrument> instrument)
    : name_(std::move(name)), instrument_(std::move(instrument)) {
  if (!instrument_) {
    throw std::invalid_argument("track '" + name_ + "' has no instrument");
  }
}

Track& Track::play(std::string_view text, int times) {
  Pattern pattern;
  try {
    // The whole text is parsed before a note is added, so a pattern that fails to parse leaves the
    // track unchanged.
    pattern = Pattern::parse(text);
  } catch (const std::invalid_argument& e) {
    throw std::invalid_argument("track '" + name_ + "': " + e.what());
  }
  for (int t = 0; t < times; ++t) {
    for (const PatternEvent& event : pattern.events()) {
      TrackNote note;
      // With steps_ at 32 and 2 steps per token, an event at token 3 lands on step 38.
      note.step = steps_ + event.step * stepsPerToken_;
      note.length = event.length * stepsPerToken_;
      // Unpitched hits stay at -1; transposing them could turn them into real notes.
      note.midi = event.midi < 0 ? -1 : event.midi + transpose_;
      note.velocity = event.velocity;
      notes_.push_back(note);
    }
    steps_ += pattern.steps() * stepsPerToken_;
  }
  return *this;
}

Track& Track::stepsPerToken(int steps) {
  if (steps < 1) {
    throw std::invalid_argument("track '" + name_ + "': a token spans at least one step");
  }
  stepsPerToken_ = steps;
  return *this;
}

Track& Track::gain(float value) {
  gain_ = std::max(0.0f, value);
  return *this;
}

Track& Track::pan(float value) {
  pan_ = std::clamp(value, -1.0f, 1.0f);
  return *this;
}

Track& Track::send(float value) {
  send_ = std::max(0.0f, value);
  return *this;
}

Track& Track::transpose(int semitones) {
  transpose_ = semitones;
  return *this;
}

Track& Track::legato(double value) {
  legato_ = std::clamp(value, 0.05, 4.0);
  return *this;
}

std::vector<TrackNote> Track::notes() const {
  return notes_;
}

}  // namespace soundgen
