#pragma once

#include "Instrument.h"

namespace soundgen {

// Plucked string by a damped delay loop fed with a noise burst (Karplus-Strong), with a
// fractional delay for exact tuning. Guzheng, pipa and a low bass string are presets.
class PluckedString : public Instrument {
 public:
  struct Params {
    double ring = 2.0;           // seconds to fade by 60 dB while held
    double release = 0.25;       // seconds of damping after the gate
    double brightness = 0.6;     // 0 dark .. 1 bright excitation
    double pluckPosition = 0.2;  // fraction of the string from the bridge
    double bendCents = 0.0;      // start sharp and settle: the press-bend of a zither
    double bendTime = 0.08;
    double body = 0.0;  // gain of a wooden body resonance
    double bodyHz = 400.0;
  };

  explicit PluckedString(Params params);
  static Params guzheng();
  static Params pipa();
  static Params bass();

  std::vector<float> render(const NoteEvent& note, Random& random) const override;

 private:
  std::vector<float> excitation(std::size_t period, float velocity, Random& random) const;

  Params params_;
};

}  // namespace soundgen
