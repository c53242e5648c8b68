#pragma once

#include "Instrument.h"

namespace soundgen {

// Struck skin or wood: a sine whose pitch falls after the strike, plus a band of noise.
// A note's pitch, when given, retunes the drum; otherwise it plays at its own.
class Drum : public Instrument {
 public:
  struct Params {
    double startHz = 160.0;  // pitch at the strike
    double endHz = 70.0;     // pitch it settles to
    double sweepTime = 0.04;
    double toneDecay = 0.3;
    double toneLevel = 1.0;
    double noiseLevel = 0.3;
    double noiseDecay = 0.05;
    double noiseLowHz = 200.0;  // noise band
    double noiseHighHz = 3000.0;
    double drive = 1.0;  // >1 saturates the skin tone into a harder thump
  };

  explicit Drum(Params params);
  static Params taiko();
  static Params handDrum();
  static Params woodBlock();
  static Params smallCymbal();
  static Params rim();

  std::vector<float> render(const NoteEvent& note, Random& random) const override;
  bool needsPitch() const override { return false; }

 private:
  std::vector<float> skinShape() const;

  Params params_;
};

}  // namespace soundgen
