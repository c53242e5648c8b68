#pragma once

#include <vector>

#include "Instrument.h"

namespace soundgen {

// Struck metal by a sum of inharmonic partials, each with its own decay. Chime, temple
// bell and gong are presets; the gong's partials bloom in after the strike.
class Bell : public Instrument {
 public:
  struct Partial {
    double ratio;  // to the fundamental
    double level;
    double decay;  // seconds
  };
  struct Params {
    double hz = 880.0;  // own pitch when a note gives none
    std::vector<Partial> partials;
    double bloom = 0.0;   // seconds for the upper partials to swell in
    double strike = 0.1;  // noise click at the strike
  };

  explicit Bell(Params params);
  static Params chime();
  static Params templeBell();
  static Params gong();

  std::vector<float> render(const NoteEvent& note, Random& random) const override;
  bool needsPitch() const override { return false; }

 private:
  Params params_;
};

}  // namespace soundgen
