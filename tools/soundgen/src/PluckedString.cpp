/*
 * Renders plucked notes by circulating a shaped noise burst in a delay line about one period long.
 * excitation makes the burst, and render writes it into the line, then reads one period back,
 * averages and attenuates each sample, and writes it in again. The delay sets the pitch, the gain
 * sets the ring time, and the averaging makes high harmonics die sooner than low ones. The presets
 * differ only in their parameters.
 */
#include "PluckedString.h"

#include <algorithm>
#include <cmath>

#include "Biquad.h"
#include "Dsp.h"

namespace soundgen {

namespace {
constexpr double kMinHz = 20.0;
constexpr double kMaxHz = 5000.0;
// Below this the press-bend is inaudible and the pitch is left alone.
constexpr double kSettledCents = 0.01;
// Keeps the division by the ring time in render away from zero.
constexpr double kShortestRing = 0.01;
}  // namespace

PluckedString::PluckedString(Params params) : params_(params) {}

PluckedString::Params PluckedString::guzheng() {
  Params p;
  p.ring = 3.0;
  p.release = 0.6;
  p.brightness = 0.7;
  p.pluckPosition = 0.13;
  p.bendCents = 18.0;
  p.bendTime = 0.12;
  p.body = 0.25;
  p.bodyHz = 320.0;
  return p;
}

// bendCents stays at its default of 0, so render keeps a fixed period for this preset.
PluckedString::Params PluckedString::pipa() {
  Params p;
  p.ring = 1.1;
  p.release = 0.12;
  p.brightness = 0.9;
  p.pluckPosition = 0.08;
  p.body = 0.35;
  p.bodyHz = 650.0;
  return p;
}

PluckedString::Params PluckedString::bass() {
  Params p;
  p.ring = 1.6;
  p.release = 0.15;
  p.brightness = 0.35;
  p.pluckPosition = 0.3;
  p.body = 0.2;
  p.bodyHz = 140.0;
  return p;
}

// Returns one period of noise, shaped by brightness and pluck position. `period` must not be 0,
// since the mean is divided by it; the upper pitch limit in render keeps it well above that.
std::vector<float> PluckedString::excitation(std::size_t period, float velocity,
                                             Random& random) const {
  std::vector<float> burst(period);
  // Softer plucks are darker as well as quieter.
  const double bright = std::clamp(params_.brightness * (0.6 + 0.4 * velocity), 0.02, 1.0);
  float smooth = 0.0f;
  for (float& s : burst) {
    // One-pole low-pass: a brightness of 1 passes the noise unchanged, while smaller values follow
    // it more slowly and so sound darker.
    smooth += static_cast<float>(bright) * (random.bipolar() - smooth);
    s = smooth;
  }
  // Plucking away from the end cancels the harmonics with a node there.
  const auto offset = static_cast<std::size_t>(params_.pluckPosition * static_cast<double>(period));
  std::vector<float> shaped(period);
  for (std::size_t i = 0; i < period; ++i) {
    // Subtracting a delayed copy makes a comb filter. With a period of 100 and a position of 0.13
    // the offset is 13 samples, which weakens harmonics near multiples of 100 / 13, about 7.7. An
    // offset of 0 would cancel the whole burst.
    shaped[i] = burst[i] - (i >= offset ? burst[i - offset] : 0.0f);
  }
  float mean = 0.0f;
  for (float s : shaped) {
    mean += s;
  }
  // A constant offset would pass the loop's averaging filter unchanged and fade only with the loop
  // gain, so it is removed here.
  mean /= static_cast<float>(period);
  for (float& s : shaped) {
    s -= mean;
  }
  return shaped;
}

std::vector<float> PluckedString::render(const NoteEvent& note, Random& random) const {
  const double hz = std::clamp(note.hz, kMinHz, kMaxHz);
  const double gate = std::max(0.0, note.gate);
  const double ring = std::max(kShortestRing, params_.ring);
  // Stops at 1.2 times the ring, where a held tone has fallen by about 72 dB. A guzheng note held
  // for 4 s lasts min(4.6, 3.6) = 3.6 s.
  const double length = std::min(gate + params_.release, ring * 1.2);
  const std::size_t frames = secondsToFrames(length);
  const double basePeriod = kSampleRate / hz;
  // The spare samples keep the line longer than the longest delay and leave room for the neighbour
  // used in interpolation.
  std::vector<float> line(static_cast<std::size_t>(basePeriod) + 4, 0.0f);
  const auto size = line.size();
  auto burst = excitation(static_cast<std::size_t>(basePeriod), note.velocity, random);
  std::copy(burst.begin(), burst.end(), line.begin());

  // Loss per pass so the tone falls 60 dB over `ring` seconds; after the gate the player's
  // hand damps the string over a third of `release`.
  const double heldGain = std::pow(10.0, -3.0 * (1.0 / hz) / ring);
  // The damping loss multiplies the normal loss, so the decay rates in dB add up. For scale,
  // heldGain at 440 Hz with a ring of 3 s is about 0.995 per pass.
  const double dampedGain =
      heldGain * std::pow(10.0, -3.0 * (1.0 / hz) / std::max(0.02, params_.release / 3.0));
  const std::size_t gateFrames = secondsToFrames(gate);
  Biquad body(Biquad::Type::BandPass, params_.bodyHz, 1.5);
  std::vector<float> out(frames);
  // Writing starts right after the burst, so the first reads fall at its beginning. With a period
  // of 100.2 and no bend, the first read is at 100 - 99.7 = 0.3.
  std::size_t writePos = static_cast<std::size_t>(basePeriod) % size;
  float previous = 0.0f;
  // Delay includes the half sample of the averaging filter.
  double period = basePeriod - 0.5;
  double cents = params_.bendCents;
  const double bendStep =
      params_.bendTime > 0.0 ? std::exp(-1.0 / (params_.bendTime * kSampleRate)) : 0.0;
  for (std::size_t i = 0; i < frames; ++i) {
    if (cents > kSettledCents) {
      // A sharper pitch means a shorter delay: 18 cents shorten the period by about 1%. The offset
      // then shrinks by a constant factor per sample, to about 37% after bendTime.
      period = basePeriod * std::pow(2.0, -cents / 1200.0) - 0.5;
      cents *= bendStep;
    } else {
      period = basePeriod - 0.5;
    }
    double readPos = static_cast<double>(writePos) - period;
    if (readPos < 0.0) {
      readPos += static_cast<double>(size);
    }
    const auto i0 = static_cast<std::size_t>(readPos) % size;
    const std::size_t i1 = (i0 + 1) % size;
    // Blending two neighbouring samples gives a fractional delay; whole samples alone would put
    // high notes audibly out of tune.
    const double frac = readPos - std::floor(readPos);
    const auto current = static_cast<float>(line[i0] * (1.0 - frac) + line[i1] * frac);
    const double gain = i < gateFrames ? heldGain : dampedGain;
    line[writePos] = static_cast<float>(gain * 0.5 * (current + previous));
    previous = current;
    if (++writePos == size) {
      writePos = 0;
    }
    // The body resonance is added to the output only. Feeding it back into the line would change
    // the tuning and the decay.
    const float sample = current + static_cast<float>(params_.body) * body.process(current);
    out[i] = sample * note.velocity;
  }
  return out;
}

}  // namespace soundgen
