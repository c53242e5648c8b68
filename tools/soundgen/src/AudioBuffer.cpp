/*
 * Stores a mono or stereo sound and mixes, measures and shapes it in place. Mixing simply adds, so
 * sums may pass 1.0 until scale or normalizePeak brings them down. All channels must stay equally
 * long, because frames() reads only the first; code that resizes a vector obtained from channel()
 * has to keep to this. A default-constructed buffer has no channels, and mixing into it does
 * nothing.
 */
#include "AudioBuffer.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "Dsp.h"

namespace soundgen {

AudioBuffer::AudioBuffer(int channels, std::size_t frames) {
  if (channels < 1 || channels > 2) {
    throw std::invalid_argument("a sound has one or two channels");
  }
  data_.assign(static_cast<std::size_t>(channels), std::vector<float>(frames, 0.0f));
}

AudioBuffer AudioBuffer::fromMono(std::vector<float> samples) {
  AudioBuffer buffer;
  buffer.data_.push_back(std::move(samples));
  return buffer;
}

double AudioBuffer::seconds() const {
  return framesToSeconds(frames());
}

void AudioBuffer::ensureFrames(std::size_t frames) {
  if (frames > this->frames()) {
    resize(frames);
  }
}

void AudioBuffer::resize(std::size_t frames) {
  for (auto& samples : data_) {
    samples.resize(frames, 0.0f);
  }
}

void AudioBuffer::mixMono(const std::vector<float>& samples, std::size_t offset, float gain,
                          float pan) {
  if (data_.empty()) {
    return;
  }
  // Grows the buffer first, as the loop below writes up to offset + samples.size() without a
  // check.
  ensureFrames(offset + samples.size());
  // Equal-power pan keeps a centred voice as loud as a hard-panned one.
  const double angle = (std::clamp(pan, -1.0f, 1.0f) + 1.0) * kPi / 4.0;
  // At pan 0 both factors are 0.707 * 1.414 = 1, so a centred voice keeps its gain; at -1 they are
  // 1.414 and 0. The squares add up to 2 at every position.
  const float gains[2] = {static_cast<float>(std::cos(angle) * std::sqrt(2.0)),
                          static_cast<float>(std::sin(angle) * std::sqrt(2.0))};
  for (int c = 0; c < channels(); ++c) {
    const float g = channels() == 1 ? gain : gain * gains[c];
    auto& out = data_[static_cast<std::size_t>(c)];
    for (std::size_t i = 0; i < samples.size(); ++i) {
      out[offset + i] += samples[i] * g;
    }
  }
}

void AudioBuffer::mix(const AudioBuffer& other, std::size_t offset, float gain) {
  if (data_.empty() || other.data_.empty()) {
    return;
  }
  if (other.channels() != channels() && other.channels() != 1) {
    throw std::invalid_argument("cannot mix a stereo sound into a mono one");
  }
  ensureFrames(offset + other.frames());
  for (int c = 0; c < channels(); ++c) {
    // A mono source feeds its one channel to each output channel.
    const auto& in = other.channel(other.channels() == 1 ? 0 : c);
    auto& out = data_[static_cast<std::size_t>(c)];
    for (std::size_t i = 0; i < in.size(); ++i) {
      out[offset + i] += in[i] * gain;
    }
  }
}

float AudioBuffer::peak() const {
  float loudest = 0.0f;
  for (const auto& samples : data_) {
    for (float s : samples) {
      loudest = std::max(loudest, std::fabs(s));
    }
  }
  return loudest;
}

// Pools the samples of all channels, so a stereo sound with one silent side reads lower than its
// loud side alone. An empty buffer gives 0.
double AudioBuffer::rms() const {
  double sum = 0.0;
  std::size_t count = 0;
  for (const auto& samples : data_) {
    for (float s : samples) {
      sum += static_cast<double>(s) * s;
    }
    count += samples.size();
  }
  return count == 0 ? 0.0 : std::sqrt(sum / static_cast<double>(count));
}

void AudioBuffer::scale(float gain) {
  for (auto& samples : data_) {
    for (float& s : samples) {
      s *= gain;
    }
  }
}

void AudioBuffer::normalizePeak(double db) {
  const float loudest = peak();
  // Silence has no peak to divide by and is left as it is.
  if (loudest > 0.0f) {
    scale(static_cast<float>(dbToGain(db) / loudest));
  }
}

void AudioBuffer::fadeIn(std::size_t frames) {
  const std::size_t n = std::min(frames, this->frames());
  for (auto& samples : data_) {
    for (std::size_t i = 0; i < n; ++i) {
      // For n = 4 the factors are 0, 0.25, 0.5 and 0.75, and the next frame is untouched. With n =
      // 0 the loop does not run, so nothing is divided by zero.
      samples[i] *= static_cast<float>(i) / static_cast<float>(n);
    }
  }
}

void AudioBuffer::fadeOut(std::size_t frames) {
  const std::size_t total = this->frames();
  const std::size_t n = std::min(frames, total);
  for (auto& samples : data_) {
    for (std::size_t i = 0; i < n; ++i) {
      // Reaches exactly zero on the last sample.
      samples[total - 1 - i] *= static_cast<float>(i) / static_cast<float>(n);
    }
  }
}

void AudioBuffer::trimTrailingSilence(double db) {
  const float threshold = peak() * static_cast<float>(dbToGain(db));
  std::size_t end = 0;
  for (const auto& samples : data_) {
    // `end` carries over between channels, so each is searched only behind the last loud frame
    // found so far and the latest one wins. In pure silence no sample exceeds the threshold of 0,
    // and the buffer ends up empty.
    for (std::size_t i = samples.size(); i > end; --i) {
      if (std::fabs(samples[i - 1]) > threshold) {
        end = i;
        break;
      }
    }
  }
  resize(end);
}

void AudioBuffer::wrapTail(std::size_t loopFrames) {
  // Also keeps the modulo below from dividing by zero.
  if (loopFrames == 0) {
    resize(0);
    return;
  }
  for (auto& samples : data_) {
    for (std::size_t i = loopFrames; i < samples.size(); ++i) {
      // With loopFrames = 4, frames 5 and 9 both land on frame 1, so a tail longer than the loop
      // wraps several times.
      samples[i % loopFrames] += samples[i];
    }
    // A buffer shorter than the loop is padded with silence instead.
    samples.resize(loopFrames, 0.0f);
  }
}

}  // namespace soundgen
