#pragma once

namespace soundgen {

// Second-order filter (the usual audio cookbook shapes), retunable per sample for sweeps.
class Biquad {
 public:
  enum class Type { LowPass, HighPass, BandPass, Peak };

  Biquad() = default;
  Biquad(Type type, double hz, double q, double gainDb = 0.0);

  // Keeps the filter's memory, so a sweep stays smooth.
  void set(Type type, double hz, double q, double gainDb = 0.0);
  float process(float x);

 private:
  double b0_ = 1.0, b1_ = 0.0, b2_ = 0.0, a1_ = 0.0, a2_ = 0.0;
  double x1_ = 0.0, x2_ = 0.0, y1_ = 0.0, y2_ = 0.0;
};

}  // namespace soundgen
