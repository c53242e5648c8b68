#pragma once

#include "Instrument.h"

namespace soundgen {

// Two-string fiddle (erhu): a band-limited saw through body resonances, sliding into each
// note from below, with a wide expressive vibrato.
class Bowed : public Instrument {
 public:
  struct Params {
    double slideSemitones = 0.8;
    double slideTime = 0.05;
    double vibratoDepth = 0.012;
    double vibratoHz = 6.0;
    double attack = 0.07;
    double release = 0.18;
    double brightnessHz = 3200.0;
  };

  explicit Bowed(Params params);
  static Params erhu();
  // Slow, dark and steady: a held low note under solemn music.
  static Params drone();

  std::vector<float> render(const NoteEvent& note, Random& random) const override;

 private:
  Params params_;
};

}  // namespace soundgen
