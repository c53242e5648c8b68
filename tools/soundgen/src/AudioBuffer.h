#pragma once

#include <cstddef>
#include <vector>

namespace soundgen {

// Float samples at the project rate, one vector per channel (mono or stereo).
class AudioBuffer {
 public:
  AudioBuffer() = default;
  AudioBuffer(int channels, std::size_t frames);
  static AudioBuffer fromMono(std::vector<float> samples);

  int channels() const { return static_cast<int>(data_.size()); }
  std::size_t frames() const { return data_.empty() ? 0 : data_.front().size(); }
  double seconds() const;

  std::vector<float>& channel(int index) { return data_.at(static_cast<std::size_t>(index)); }
  const std::vector<float>& channel(int index) const {
    return data_.at(static_cast<std::size_t>(index));
  }

  // Grows the buffer when needed (never shrinks).
  void ensureFrames(std::size_t frames);
  void resize(std::size_t frames);

  // Adds a mono signal at `offset`; pan -1 is left, +1 right (ignored on mono buffers).
  void mixMono(const std::vector<float>& samples, std::size_t offset, float gain, float pan = 0.0f);
  // Adds a buffer of the same channel count, or a mono one spread to every channel.
  void mix(const AudioBuffer& other, std::size_t offset, float gain);

  float peak() const;
  double rms() const;
  void scale(float gain);
  // Scales so that the loudest sample sits at `db` dBFS; silence stays silence.
  void normalizePeak(double db);
  void fadeIn(std::size_t frames);
  void fadeOut(std::size_t frames);
  // Cuts the end where every channel stays below `db` relative to the peak.
  void trimTrailingSilence(double db);
  // Folds everything past `loopFrames` back onto the start, then cuts to `loopFrames`:
  // notes ringing over the loop point continue into the next pass without a click.
  void wrapTail(std::size_t loopFrames);

 private:
  std::vector<std::vector<float>> data_;
};

}  // namespace soundgen
