/*
 * Renders a flute note by adding sine partials to filtered breath noise, then shaping the sum with
 * an envelope and the note's velocity. The presets differ only in parameters: the dizi has more
 * buzz and a sharper onset, the xiao more breath and a slower attack.
 */
#include "Flute.h"

#include <algorithm>
#include <cmath>

#include "Biquad.h"
#include "Dsp.h"
#include "Envelope.h"
#include "Oscillator.h"

namespace soundgen {

namespace {
constexpr double kVibratoOnset = 0.25;  // seconds before the vibrato is full
constexpr double kChiffTime = 0.03;
}  // namespace

Flute::Flute(Params params) : params_(params) {}

Flute::Params Flute::dizi() {
  Params p;
  p.breath = 0.10;
  p.buzz = 0.22;
  p.vibratoDepth = 0.007;
  p.vibratoHz = 5.6;
  p.attack = 0.04;
  p.chiff = 0.35;
  return p;
}

Flute::Params Flute::xiao() {
  Params p;
  p.breath = 0.22;
  p.buzz = 0.04;
  p.vibratoDepth = 0.004;
  p.vibratoHz = 4.6;
  p.attack = 0.12;
  p.release = 0.3;
  p.chiff = 0.15;
  return p;
}

std::vector<float> Flute::render(const NoteEvent& note, Random& random) const {
  // The upper limit keeps the fifth partial near 20 kHz at most, below half the sample rate, where
  // it would fold back as a false tone.
  const double hz = std::clamp(note.hz, 50.0, 4000.0);
  const Envelope envelope(params_.attack, 0.3, 0.85, params_.release);
  const double gate = std::max(0.0, note.gate);
  const std::size_t frames = secondsToFrames(envelope.length(gate));
  Oscillator vibrato(Waveform::Sine);
  Oscillator tone(Waveform::Sine);
  Oscillator second(Waveform::Sine, 0.25);
  Oscillator third(Waveform::Sine, 0.1);
  Oscillator fifth(Waveform::Sine, 0.3);
  // The noise bands stay tuned to the steady pitch and do not follow the vibrato.
  Biquad breathBand(Biquad::Type::BandPass, hz * 2.0, 1.2);
  Biquad chiffBand(Biquad::Type::BandPass, hz * 4.0, 2.0);
  std::vector<float> out(frames);
  for (std::size_t i = 0; i < frames; ++i) {
    const double t = framesToSeconds(i);
    const double depth = params_.vibratoDepth * std::min(1.0, t / kVibratoOnset);
    const double f = hz * (1.0 + depth * vibrato.next(params_.vibratoHz));
    const double level = envelope.level(t, gate);
    // All partials are multiples of f, so the vibrato moves them together.
    double s = tone.next(f) + 0.22 * second.next(2.0 * f) +
               params_.buzz * (third.next(3.0 * f) + 0.5 * fifth.next(5.0 * f));
    const float noise = random.bipolar();
    s += params_.breath * 4.0 * breathBand.process(noise);
    // Both bands filter the same noise sample, but this burst falls to about 37% after 0.03 s
    // while the breath lasts as long as the note.
    s += params_.chiff * 6.0 * expDecay(t, kChiffTime) * chiffBand.process(noise);
    out[i] = static_cast<float>(s * level * note.velocity * 0.7);
  }
  return out;
}

}  // namespace soundgen
