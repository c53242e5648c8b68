#pragma once

#include "Instrument.h"

namespace soundgen {

// Breathy transverse flute: a few harmonics, band-passed breath noise, a chiff at the
// onset and a vibrato that grows in as the note is held. Dizi and xiao are presets.
class Flute : public Instrument {
 public:
  struct Params {
    double breath = 0.12;         // noise level against the tone
    double buzz = 0.15;           // odd harmonics: the dizi's membrane
    double vibratoDepth = 0.006;  // fraction of the pitch
    double vibratoHz = 5.3;
    double attack = 0.05;
    double release = 0.15;
    double chiff = 0.3;
  };

  explicit Flute(Params params);
  static Params dizi();
  static Params xiao();

  std::vector<float> render(const NoteEvent& note, Random& random) const override;

 private:
  Params params_;
};

}  // namespace soundgen
