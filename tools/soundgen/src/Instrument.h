#pragma once

#include <vector>

#include "Random.h"

namespace soundgen {

// One note to play: `hz` 0 means the instrument's own pitch (drums, gongs).
struct NoteEvent {
  double hz = 0.0;
  double gate = 0.1;  // seconds held
  float velocity = 0.8f;
};

// A voice that renders one note, with its natural ring-out, as mono samples.
class Instrument {
 public:
  virtual ~Instrument() = default;
  virtual std::vector<float> render(const NoteEvent& note, Random& random) const = 0;
  // Pitched voices refuse notes without a pitch instead of guessing one.
  virtual bool needsPitch() const { return true; }
};

}  // namespace soundgen
