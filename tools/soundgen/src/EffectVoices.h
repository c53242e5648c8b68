#pragma once

#include <functional>
#include <vector>

#include "Bell.h"
#include "Biquad.h"
#include "Drum.h"
#include "Oscillator.h"
#include "Random.h"

// Building blocks for the one-shot effects: shaped noise, swept tones, a voice, and the
// little mixing and finishing steps they share. All mono, all at the project rate.
namespace soundgen::voices {

// A value over the time of the sound, in seconds.
using Curve = std::function<double(double)>;

Curve constant(double value);
// Linear rise over `attack`, then exp(-t / decay).
Curve attackDecay(double attack, double decay);
// Rises to 1 at `peak`, then falls to 0 at `length` (a smooth hump).
Curve swell(double peak, double length);
// Exponential glide from `from` to `to` over `seconds`, then holds `to`.
Curve glide(double from, double to, double seconds);

struct Vowel {
  double f1, f2, f3;
};
inline constexpr Vowel kVowelUh{640.0, 1190.0, 2390.0};
inline constexpr Vowel kVowelAh{800.0, 1150.0, 2900.0};
inline constexpr Vowel kVowelOh{500.0, 850.0, 2500.0};

// Noise through a filter whose frequency follows `hz`.
std::vector<float> noise(double seconds, Biquad::Type type, const Curve& hz, double q,
                         const Curve& level, Random& random);
std::vector<float> tone(double seconds, Waveform waveform, const Curve& hz, const Curve& level);
// A throat sound: a buzzing source with pitch `hz` through the formants of `vowel`.
std::vector<float> grunt(double seconds, const Curve& hz, Vowel vowel, const Curve& level,
                         Random& random);
// Sparse clicks, `perSecond` on average, each a tiny band-passed burst.
std::vector<float> crackle(double seconds, double perSecond, double hz, const Curve& level,
                           Random& random);
std::vector<float> strike(const Drum::Params& params, float velocity, Random& random,
                          double hz = 0.0);
std::vector<float> ring(const Bell::Params& params, double hz, float velocity, Random& random);
// The chime preset with its fundamental decaying over `decay` seconds, partials in step.
Bell::Params chimeWithDecay(double decay);

void mixAt(std::vector<float>& out, const std::vector<float>& in, double atSeconds, float gain);
void saturate(std::vector<float>& samples, float drive);
void filter(std::vector<float>& samples, Biquad::Type type, double hz, double q = 0.707);
// Adds a room around the sound, growing it by up to `tailSeconds`.
void addRoom(std::vector<float>& samples, double size, float wet, double tailSeconds);
// Cuts to `seconds`, fading the last `fadeSeconds` to silence.
void limitLength(std::vector<float>& samples, double seconds, double fadeSeconds);

}  // namespace soundgen::voices
