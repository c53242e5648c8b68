/*
 * Synthesizes drum hits as a falling tone plus a burst of filtered noise, each with its own decay.
 * The presets only fill in parameters; render does the work, reading the tone from a one-cycle
 * table that skinShape builds once per note, so the costly tanh is not run for every sample. The
 * note's gate is not used: the decay times alone decide how long a hit lasts.
 */
#include "Drum.h"

#include <algorithm>
#include <cmath>

#include "Biquad.h"
#include "Dsp.h"

namespace soundgen {

namespace {
constexpr double kDecaysToSilence = 7.0;  // e^-7 is about -60 dB
constexpr double kFadeTime = 0.005;
constexpr std::size_t kSkinTableSize = 2048;
}  // namespace

Drum::Drum(Params params) : params_(params) {}

Drum::Params Drum::taiko() {
  Params p;
  p.startHz = 130.0;
  p.endHz = 62.0;
  p.sweepTime = 0.06;
  p.toneDecay = 0.4;
  p.noiseLevel = 0.4;
  p.noiseDecay = 0.06;
  p.noiseLowHz = 150.0;
  p.noiseHighHz = 1800.0;
  p.drive = 2.2;
  return p;
}

Drum::Params Drum::handDrum() {
  Params p;
  p.startHz = 260.0;
  p.endHz = 170.0;
  p.sweepTime = 0.025;
  p.toneDecay = 0.14;
  p.noiseLevel = 0.45;
  p.noiseDecay = 0.03;
  p.noiseLowHz = 400.0;
  p.noiseHighHz = 4000.0;
  p.drive = 1.3;
  return p;
}

Drum::Params Drum::woodBlock() {
  Params p;
  p.startHz = 1250.0;
  p.endHz = 1150.0;
  p.sweepTime = 0.01;
  p.toneDecay = 0.045;
  p.noiseLevel = 0.25;
  p.noiseDecay = 0.008;
  p.noiseLowHz = 1500.0;
  p.noiseHighHz = 6000.0;
  return p;
}

Drum::Params Drum::smallCymbal() {
  Params p;
  // A zero tone level makes render skip the tone entirely, leaving only noise.
  p.toneLevel = 0.0;
  p.noiseLevel = 0.9;
  p.noiseDecay = 0.22;
  p.noiseLowHz = 4500.0;
  p.noiseHighHz = 11000.0;
  return p;
}

Drum::Params Drum::rim() {
  Params p;
  p.startHz = 620.0;
  p.endHz = 540.0;
  p.sweepTime = 0.008;
  p.toneDecay = 0.03;
  p.noiseLevel = 0.6;
  p.noiseDecay = 0.012;
  p.noiseLowHz = 2000.0;
  p.noiseHighHz = 8000.0;
  return p;
}

std::vector<float> Drum::render(const NoteEvent& note, Random& random) const {
  // Scales the whole sweep so that it settles on the note's pitch. A hand drum ending at 170 Hz
  // and asked for 340 Hz gets a factor of 2 and starts at 520 Hz.
  const double tune = note.hz > 0.0 && params_.endHz > 0.0 ? note.hz / params_.endHz : 1.0;
  const bool hasTone = params_.toneLevel > 0.0 && params_.toneDecay > 0.0;
  // The slower decay sets the length. A silent tone is left out, so the small cymbal lasts 7 *
  // 0.22 = 1.54 s instead of 2.1 s from the default tone decay.
  const double length =
      kDecaysToSilence * std::max(hasTone ? params_.toneDecay : 0.0, params_.noiseDecay);
  const std::size_t frames = secondsToFrames(length);
  const std::size_t noiseFrames =
      std::min(frames, secondsToFrames(kDecaysToSilence * params_.noiseDecay));
  const std::size_t fadeFrames = std::min(frames, secondsToFrames(kFadeTime));
  const std::vector<float> skin = skinShape();
  // The names refer to the edges of the band: the high-pass sets its low edge and the low-pass its
  // high edge.
  Biquad low(Biquad::Type::HighPass, params_.noiseLowHz, 0.7);
  Biquad high(Biquad::Type::LowPass, params_.noiseHighHz, 0.7);
  // Decays by a constant factor per sample: the same curve as exp(-t / tau), far cheaper.
  const auto perSample = [](double tau) {
    // A zero time constant gives a factor of 0, so the first sample still has full level and the
    // rest have none.
    return tau > 0.0 ? std::exp(-1.0 / (tau * kSampleRate)) : 0.0;
  };
  const double sweepStep = perSample(params_.sweepTime);
  const double toneStep = perSample(params_.toneDecay);
  const double noiseStep = perSample(params_.noiseDecay);
  double sweep = 1.0, toneLevel = params_.toneLevel, noiseLevel = params_.noiseLevel;
  double phase = 0.0;
  std::vector<float> out(frames);
  for (std::size_t i = 0; i < frames; ++i) {
    double s = 0.0;
    if (hasTone) {
      const double f = tune * (params_.endHz + (params_.startHz - params_.endHz) * sweep);
      const double at = phase * kSkinTableSize;
      const auto k = static_cast<std::size_t>(at);
      const double frac = at - static_cast<double>(k);
      s += toneLevel * (skin[k] + (skin[k + 1] - skin[k]) * frac);
      phase += f / kSampleRate;
      // Keeps the phase within one cycle, so k stays inside the table and k + 1 reaches at most
      // the guard point.
      phase -= std::floor(phase);
      sweep *= sweepStep;
      toneLevel *= toneStep;
    }
    if (i < noiseFrames) {
      s += noiseLevel * high.process(low.process(random.bipolar()));
      noiseLevel *= noiseStep;
    }
    // Ramps the last few milliseconds down so the cut at the end does not click. The divisor is
    // one more than the fade length, so the ramp starts just below 1 and ends just above 0.
    if (i + fadeFrames >= frames) {
      s *= static_cast<double>(frames - i) / static_cast<double>(fadeFrames + 1);
    }
    out[i] = static_cast<float>(s * note.velocity);
  }
  return out;
}

std::vector<float> Drum::skinShape() const {
  // One cycle of the driven sine, with a guard point for interpolation.
  const double drive = std::max(1.0, params_.drive);
  std::vector<float> table(kSkinTableSize + 1);
  for (std::size_t k = 0; k <= kSkinTableSize; ++k) {
    const double x = std::sin(kTwoPi * static_cast<double>(k) / kSkinTableSize);
    // Dividing by tanh(drive) keeps the peak at 1, so more drive changes the shape and not the
    // peak level.
    table[k] = static_cast<float>(drive > 1.0 ? std::tanh(drive * x) / std::tanh(drive) : x);
  }
  return table;
}

}  // namespace soundgen
