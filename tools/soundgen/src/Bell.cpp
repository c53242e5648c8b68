/*
 * Renders a strike as decaying sine partials plus a short burst of filtered noise. The presets
 * only fill Params; render combines them with the note and keeps its oscillators, filter and
 * levels local, so no note leaves state behind in the Bell. Random is drawn once per partial and
 * then once per frame while the strike lasts, so changing either count shifts what later users of
 * the same generator get.
 */
#include "Bell.h"

#include <algorithm>
#include <cmath>

#include "Biquad.h"
#include "Dsp.h"
#include "Oscillator.h"

namespace soundgen {

namespace {
// After six decay times a partial is down to exp(-6), about 0.0025 of its level, so little is left
// to cut off.
constexpr double kDecaysToSilence = 6.0;
constexpr double kStrikeDecay = 0.004;
constexpr double kFadeTime = 0.01;
}  // namespace

Bell::Bell(Params params) : params_(std::move(params)) {}

Bell::Params Bell::chime() {
  Params p;
  p.hz = 1320.0;
  p.partials = {{1.0, 1.0, 0.9}, {2.76, 0.45, 0.35}, {5.40, 0.25, 0.15}, {8.93, 0.12, 0.07}};
  p.strike = 0.15;
  return p;
}

Bell::Params Bell::templeBell() {
  Params p;
  p.hz = 220.0;
  p.partials = {{0.5, 0.6, 3.0},  {1.0, 1.0, 2.2}, {1.19, 0.5, 1.6},
                {1.5, 0.35, 1.2}, {2.0, 0.3, 0.9}, {2.74, 0.2, 0.5}};
  p.strike = 0.2;
  return p;
}

Bell::Params Bell::gong() {
  Params p;
  p.hz = 110.0;
  p.partials = {{1.0, 1.0, 2.4},   {1.47, 0.6, 1.9},  {2.09, 0.5, 1.5}, {2.56, 0.45, 1.2},
                {3.12, 0.35, 0.9}, {4.17, 0.25, 0.6}, {5.43, 0.15, 0.4}};
  p.bloom = 0.25;
  p.strike = 0.35;
  return p;
}

std::vector<float> Bell::render(const NoteEvent& note, Random& random) const {
  const double hz = note.hz > 0.0 ? note.hz : params_.hz;
  double longest = 0.0;
  for (const Partial& partial : params_.partials) {
    longest = std::max(longest, partial.decay);
  }
  // The slowest partial sets the length: the chime's 0.9 s gives 6 * 0.9 + 0.004 = 5.404 s.
  const std::size_t frames = secondsToFrames(kDecaysToSilence * longest + kStrikeDecay);
  const std::size_t fadeFrames = std::min(frames, secondsToFrames(kFadeTime));
  std::vector<Oscillator> oscillators;
  for (std::size_t k = 0; k < params_.partials.size(); ++k) {
    oscillators.emplace_back(Waveform::Sine, random.uniform());
  }
  Biquad strikeBand(Biquad::Type::BandPass, std::min(hz * 3.0, 9000.0), 0.8);
  double total = 0.0;
  for (const Partial& partial : params_.partials) {
    total += partial.level;
  }
  // Dividing by the sum of levels (1.82 for the chime) keeps the partials together within 1.
  // Silenced partials count too, so the others do not get louder when some drop out.
  const double norm = total > 0.0 ? 1.0 / total : 0.0;
  // Per-partial levels decay by a constant factor each sample (exp(-t / decay)).
  std::vector<double> levels, steps;
  for (const Partial& partial : params_.partials) {
    // Partials too close to half the sample rate would fold back as wrong lower tones, so they are
    // silenced; a decay of zero is kept out of the division below.
    const bool audible = hz * partial.ratio < 0.45 * kSampleRate && partial.decay > 0.0;
    levels.push_back(audible ? partial.level : 0.0);
    steps.push_back(audible ? std::exp(-1.0 / (partial.decay * kSampleRate)) : 0.0);
  }
  const double bloomStep =
      params_.bloom > 0.0 ? std::exp(-1.0 / (params_.bloom * kSampleRate)) : 0.0;
  const double strikeStep = std::exp(-1.0 / (kStrikeDecay * kSampleRate));
  double unbloomed = 0.7, strike = params_.strike;
  std::vector<float> out(frames);
  for (std::size_t i = 0; i < frames; ++i) {
    double s = 0.0;
    for (std::size_t k = 0; k < levels.size(); ++k) {
      if (levels[k] <= 0.0) {
        continue;
      }
      // The first partial sounds in full at once; the others start at 0.3 of their level and reach
      // about 0.74 after `bloom` seconds.
      const double bloom = params_.bloom > 0.0 && k > 0 ? 1.0 - unbloomed : 1.0;
      s += levels[k] * bloom * oscillators[k].next(hz * params_.partials[k].ratio);
      levels[k] *= steps[k];
    }
    unbloomed *= bloomStep;
    s = s * norm;
    if (strike > 1e-6) {
      s += strike * strikeBand.process(random.bipolar());
      strike *= strikeStep;
    }
    // The fade runs from just below 1 down to 1 / (fadeFrames + 1), which avoids a click at the
    // end.
    if (i + fadeFrames >= frames) {
      s *= static_cast<double>(frames - i) / static_cast<double>(fadeFrames + 1);
    }
    out[i] = static_cast<float>(s * note.velocity);
  }
  return out;
}

}  // namespace soundgen
