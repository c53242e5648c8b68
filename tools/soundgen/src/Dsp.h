#pragma once

#include <algorithm>
#include <cmath>
#include <cstddef>

// Small numeric helpers shared by every generator.
namespace soundgen {

inline constexpr int kSampleRate = 44100;
inline constexpr double kPi = 3.14159265358979323846;
inline constexpr double kTwoPi = 2.0 * kPi;

inline double dbToGain(double db) {
  return std::pow(10.0, db / 20.0);
}

inline double gainToDb(double gain) {
  return gain > 0.0 ? 20.0 * std::log10(gain) : -240.0;
}

// Longer than anything the game plays; caps a bad length before it eats all memory.
inline constexpr double kLongestSound = 600.0;

// Non-positive and not-a-number lengths are empty; longer ones are capped.
inline std::size_t secondsToFrames(double seconds) {
  if (!(seconds > 0.0)) {
    return 0;
  }
  return static_cast<std::size_t>(std::llround(std::min(seconds, kLongestSound) * kSampleRate));
}

inline double framesToSeconds(std::size_t frames) {
  return static_cast<double>(frames) / kSampleRate;
}

// exp(-t / tau): the natural decay of struck and plucked things.
inline double expDecay(double t, double tau) {
  return tau > 0.0 ? std::exp(-t / tau) : 0.0;
}

}  // namespace soundgen
