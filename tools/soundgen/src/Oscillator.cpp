/*
 * Produces one waveform sample per call from a phase counted in cycles, which is kept between
 * calls so that the pitch can change without a jump in phase. Sine is read from a shared table,
 * triangle is computed directly, and saw and square add a correction around their jumps.
 */
#include "Oscillator.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "Dsp.h"

namespace soundgen {

namespace {

// Smooths the jump of a saw or square over one sample either side of the edge.
double polyBlep(double t, double dt) {
  // A frequency of 0 gives a step of 0, which must not reach the divisions below.
  if (dt <= 0.0) {
    return 0.0;
  }
  // Just after the edge the correction runs from -1 at t = 0 to 0 at t = dt. At t = 0 the raw saw
  // is -1, and subtracting -1 gives 0, the middle of the jump.
  if (t < dt) {
    const double x = t / dt;
    return x + x - x * x - 1.0;
  }
  if (t > 1.0 - dt) {
    const double x = (t - 1.0) / dt;
    return x * x + x + x + 1.0;
  }
  return 0.0;
}

// One sine cycle with a guard point; linear reading is accurate to about 1e-6.
constexpr std::size_t kSineTableSize = 4096;

const std::array<float, kSineTableSize + 1>& sineTable() {
  // Filled on the first call and shared by all oscillators afterwards.
  static const auto table = [] {
    std::array<float, kSineTableSize + 1> t{};
    for (std::size_t k = 0; k <= kSineTableSize; ++k) {
      t[k] = static_cast<float>(std::sin(kTwoPi * static_cast<double>(k) / kSineTableSize));
    }
    return t;
  }();
  return table;
}

double tableSine(double phase) {
  const auto& table = sineTable();
  const double at = phase * kSineTableSize;
  // The cap keeps k + 1 on the guard point at most, even if rounding brings the phase up to 1.
  const auto k = std::min(static_cast<std::size_t>(at), kSineTableSize - 1);
  const double frac = at - static_cast<double>(k);
  return table[k] + (table[k + 1] - table[k]) * frac;
}

}  // namespace

// The starting phase is wrapped into one cycle: 1.25 becomes 0.25 and -0.25 becomes 0.75.
Oscillator::Oscillator(Waveform waveform, double phase)
    : waveform_(waveform), phase_(phase - std::floor(phase)) {}

float Oscillator::next(double hz) {
  const double dt = std::fabs(hz) / kSampleRate;
  const double t = phase_;
  double value = 0.0;
  switch (waveform_) {
    case Waveform::Sine:
      value = tableSine(t);
      break;
    case Waveform::Triangle:
      value = t < 0.5 ? 4.0 * t - 1.0 : 3.0 - 4.0 * t;
      break;
    case Waveform::Saw:
      value = 2.0 * t - 1.0 - polyBlep(t, dt);
      break;
    case Waveform::Square: {
      // Phase measured from the falling edge at 0.5: t = 0.6 gives 0.1. The rising edge adds its
      // correction and the falling one subtracts it.
      const double half = t + 0.5 - std::floor(t + 0.5);
      value = (t < 0.5 ? 1.0 : -1.0) + polyBlep(t, dt) - polyBlep(half, dt);
      break;
    }
  }
  phase_ += dt;
  phase_ -= std::floor(phase_);
  return static_cast<float>(value);
}

}  // namespace soundgen
