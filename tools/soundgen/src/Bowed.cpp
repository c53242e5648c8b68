/*
 * Renders a bowed note one sample at a time: a saw and a little band-passed noise are summed, run
 * through two fixed body peaks and a low-pass, then scaled by envelope and velocity. The
 * oscillators and filters are local to each render call, so notes share nothing but the parameters
 * and the caller's random stream.
 */
#include "Bowed.h"

#include <algorithm>
#include <cmath>

#include "Biquad.h"
#include "Dsp.h"
#include "Envelope.h"
#include "Oscillator.h"

namespace soundgen {

namespace {
constexpr double kVibratoOnset = 0.2;
constexpr double kBowNoise = 0.04;
}  // namespace

Bowed::Bowed(Params params) : params_(params) {}

Bowed::Params Bowed::erhu() {
  return Params{};
}

Bowed::Params Bowed::drone() {
  Params p;
  p.slideSemitones = 0.2;
  p.slideTime = 0.2;
  p.vibratoDepth = 0.003;
  p.vibratoHz = 4.5;
  p.attack = 0.6;
  p.release = 1.0;
  p.brightnessHz = 1400.0;
  return p;
}

std::vector<float> Bowed::render(const NoteEvent& note, Random& random) const {
  // A note without a pitch (0 Hz) is played at 50 Hz, not skipped.
  const double hz = std::clamp(note.hz, 50.0, 3000.0);
  const Envelope envelope(params_.attack, 0.4, 0.8, params_.release);
  const double gate = std::max(0.0, note.gate);
  const std::size_t frames = secondsToFrames(envelope.length(gate));
  Oscillator saw(Waveform::Saw);
  Oscillator vibrato(Waveform::Sine);
  Biquad lowBody(Biquad::Type::Peak, 750.0, 1.4, 7.0);
  Biquad highBody(Biquad::Type::Peak, 1800.0, 2.0, 5.0);
  Biquad tone(Biquad::Type::LowPass, params_.brightnessHz, 0.7);
  Biquad rosin(Biquad::Type::BandPass, 2500.0, 0.8);
  std::vector<float> out(frames);
  for (std::size_t i = 0; i < frames; ++i) {
    const double t = framesToSeconds(i);
    // The slide starts below the note and dies away: with 0.8 semitones, 440 Hz starts near 420
    // Hz.
    const double slide = -params_.slideSemitones * expDecay(t, params_.slideTime);
    // Vibrato depth grows linearly from zero, reaching half its full value at 0.1 s.
    const double depth = params_.vibratoDepth * std::min(1.0, t / kVibratoOnset);
    const double f =
        hz * std::pow(2.0, slide / 12.0) * (1.0 + depth * vibrato.next(params_.vibratoHz));
    float s = saw.next(f) + static_cast<float>(kBowNoise) * rosin.process(random.bipolar());
    s = tone.process(highBody.process(lowBody.process(s)));
    out[i] = static_cast<float>(s * envelope.level(t, gate) * note.velocity * 0.5);
  }
  return out;
}

}  // namespace soundgen
