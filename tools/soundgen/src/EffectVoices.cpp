/*
 * Provides the generators and finishing steps from which one-shot effects are assembled. Curves
 * are functions of time that the noise, tone and grunt generators evaluate at every sample, for
 * pitch or filter frequency and for level. The generators return fresh mono vectors, while the
 * mixing and finishing helpers change a vector in place. Their order matters: saturating after
 * mixing distorts the layers together, and cutting to length belongs after the room, which
 * lengthens the sound.
 */
#include "EffectVoices.h"

#include <algorithm>
#include <cmath>

#include "AudioBuffer.h"
#include "Dsp.h"
#include "Reverb.h"

namespace soundgen::voices {

namespace {
constexpr double kClickLength = 0.004;
constexpr double kAspiration = 0.08;
constexpr double kPitchJitter = 0.02;
}  // namespace

Curve constant(double value) {
  return [value](double) { return value; };
}

Curve attackDecay(double attack, double decay) {
  return [attack, decay](double t) {
    if (t < attack) {
      return attack > 0.0 ? t / attack : 1.0;
    }
    // The decay is timed from the end of the attack, so the level is continuous at 1 where the two
    // parts meet.
    return expDecay(t - attack, decay);
  };
}

Curve swell(double peak, double length) {
  return [peak, length](double t) {
    // Also guards the divisions below: a zero peak never reaches the rising part, and a length at
    // or before the peak never reaches the falling part.
    if (t <= 0.0 || t >= length) {
      return 0.0;
    }
    if (t < peak) {
      return std::sin(0.5 * kPi * t / peak);
    }
    const double x = (t - peak) / (length - peak);
    return 0.5 * (1.0 + std::cos(kPi * x));
  };
}

Curve glide(double from, double to, double seconds) {
  return [from, to, seconds](double t) {
    const double x = seconds > 0.0 ? std::clamp(t / seconds, 0.0, 1.0) : 1.0;
    // Equal times give equal ratios, so both ends must be nonzero and of the same sign. A glide
    // from 5000 to 700 Hz passes about 1871 Hz halfway, not 2850.
    return from * std::pow(to / from, x);
  };
}

std::vector<float> noise(double seconds, Biquad::Type type, const Curve& hz, double q,
                         const Curve& level, Random& random) {
  std::vector<float> out(secondsToFrames(seconds));
  Biquad band;
  for (std::size_t i = 0; i < out.size(); ++i) {
    const double t = framesToSeconds(i);
    // Retuned for every sample, before filtering, so even the first sample uses the curve's
    // frequency.
    band.set(type, hz(t), q);
    out[i] = static_cast<float>(band.process(random.bipolar()) * level(t));
  }
  return out;
}

std::vector<float> tone(double seconds, Waveform waveform, const Curve& hz, const Curve& level) {
  std::vector<float> out(secondsToFrames(seconds));
  Oscillator oscillator(waveform);
  for (std::size_t i = 0; i < out.size(); ++i) {
    const double t = framesToSeconds(i);
    out[i] = static_cast<float>(oscillator.next(hz(t)) * level(t));
  }
  return out;
}

std::vector<float> grunt(double seconds, const Curve& hz, Vowel vowel, const Curve& level,
                         Random& random) {
  std::vector<float> out(secondsToFrames(seconds));
  Oscillator source(Waveform::Saw);
  Biquad f1(Biquad::Type::BandPass, vowel.f1, 5.0);
  Biquad f2(Biquad::Type::BandPass, vowel.f2, 7.0);
  Biquad f3(Biquad::Type::BandPass, vowel.f3, 9.0);
  Biquad chest(Biquad::Type::LowPass, 300.0, 0.7);
  Biquad throat(Biquad::Type::LowPass, 3800.0, 0.7);
  double drift = 0.0;
  for (std::size_t i = 0; i < out.size(); ++i) {
    const double t = framesToSeconds(i);
    // A voice never holds its pitch exactly: a slow random wander.
    drift += 0.002 * (random.bipolar() - drift * 0.5);
    const double f = hz(t) * (1.0 + kPitchJitter * drift);
    const float buzz = source.next(f) + static_cast<float>(kAspiration) * random.bipolar();
    // The formants run side by side on the same buzz and are summed; in series, each narrow band
    // would remove what the others let through.
    const float s = 1.0f * f1.process(buzz) + 0.6f * f2.process(buzz) + 0.25f * f3.process(buzz) +
                    0.5f * chest.process(buzz);
    out[i] = static_cast<float>(throat.process(s) * level(t));
  }
  return out;
}

std::vector<float> crackle(double seconds, double perSecond, double hz, const Curve& level,
                           Random& random) {
  std::vector<float> out(secondsToFrames(seconds));
  // Chance that a click starts on a given frame: 441 clicks per second gives 0.01.
  const double chance = perSecond / kSampleRate;
  const std::size_t clickFrames = secondsToFrames(kClickLength);
  for (std::size_t i = 0; i < out.size(); ++i) {
    if (random.uniform() >= chance) {
      continue;
    }
    const double t = framesToSeconds(i);
    const double gain = level(t) * random.range(0.3, 1.0);
    Biquad band(Biquad::Type::BandPass, hz * random.range(0.7, 1.4), 1.5);
    for (std::size_t k = 0; k < clickFrames && i + k < out.size(); ++k) {
      const double env = 1.0 - static_cast<double>(k) / static_cast<double>(clickFrames);
      // Added rather than assigned, because a new click may start before an earlier one has ended.
      out[i + k] += static_cast<float>(band.process(random.bipolar()) * gain * env * 3.0);
    }
  }
  return out;
}

std::vector<float> strike(const Drum::Params& params, float velocity, Random& random, double hz) {
  // The zero gate has no effect on a drum, and hz = 0 leaves it at its own pitch.
  return Drum(params).render(NoteEvent{hz, 0.0, velocity}, random);
}

std::vector<float> ring(const Bell::Params& params, double hz, float velocity, Random& random) {
  return Bell(params).render(NoteEvent{hz, 0.0, velocity}, random);
}

Bell::Params chimeWithDecay(double decay) {
  Bell::Params p = Bell::chime();
  // The first partial is the reference, so the list must not be empty and that decay must not be
  // zero. Scaling all by one factor preserves their ratios.
  const double scale = decay / p.partials.front().decay;
  for (Bell::Partial& partial : p.partials) {
    partial.decay *= scale;
  }
  return p;
}

// Grows out when the added layer runs past its end, so nothing is lost. The two vectors must be
// different, since the resize would change the input too. A negative time counts as zero.
void mixAt(std::vector<float>& out, const std::vector<float>& in, double atSeconds, float gain) {
  const std::size_t offset = secondsToFrames(atSeconds);
  if (out.size() < offset + in.size()) {
    out.resize(offset + in.size(), 0.0f);
  }
  for (std::size_t i = 0; i < in.size(); ++i) {
    out[offset + i] += in[i] * gain;
  }
}

void saturate(std::vector<float>& samples, float drive) {
  if (drive <= 0.0f) {
    return;
  }
  // Dividing by this keeps a sample of 1 at 1 while quieter ones are raised: with drive 1.5, 0.1
  // becomes about 0.16.
  const float norm = std::tanh(drive);
  for (float& s : samples) {
    s = std::tanh(drive * s) / norm;
  }
}

void filter(std::vector<float>& samples, Biquad::Type type, double hz, double q) {
  Biquad biquad(type, hz, q);
  for (float& s : samples) {
    s = biquad.process(s);
  }
}

void addRoom(std::vector<float>& samples, double size, float wet, double tailSeconds) {
  // The silence must be added before the reverb runs, or its tail would have no frames to ring in.
  samples.resize(samples.size() + secondsToFrames(tailSeconds), 0.0f);
  AudioBuffer send = AudioBuffer::fromMono(samples);
  Reverb(size, 0.5).process(send);
  const auto& reverbed = send.channel(0);
  for (std::size_t i = 0; i < samples.size(); ++i) {
    samples[i] += reverbed[i] * wet;
  }
}

void limitLength(std::vector<float>& samples, double seconds, double fadeSeconds) {
  // Only ever shortens; a sound already below the limit keeps its length but still gets the fade.
  samples.resize(std::min(samples.size(), secondsToFrames(seconds)));
  const std::size_t n = std::min(samples.size(), secondsToFrames(fadeSeconds));
  const std::size_t total = samples.size();
  for (std::size_t i = 0; i < n; ++i) {
    // Counts back from the end, so the very last sample is multiplied by 0. A fade of zero length
    // skips the loop and leaves a hard cut.
    samples[total - 1 - i] *= static_cast<float>(i) / static_cast<float>(n);
  }
}

}  // namespace soundgen::voices
