#pragma once

namespace soundgen {

enum class Waveform { Sine, Triangle, Saw, Square };

// Phase-accumulating oscillator; saw and square are band-limited (PolyBLEP) so bright
// voices do not alias into whistles.
class Oscillator {
 public:
  explicit Oscillator(Waveform waveform, double phase = 0.0);

  // One sample at `hz`, then advances the phase; the frequency may change every sample.
  float next(double hz);

 private:
  Waveform waveform_;
  double phase_;
};

}  // namespace soundgen
