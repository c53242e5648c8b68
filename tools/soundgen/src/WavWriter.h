#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "AudioBuffer.h"

namespace soundgen {

// 16-bit PCM RIFF/WAVE at the project sample rate.
class WavWriter {
 public:
  // The whole file's bytes; samples beyond full scale are clamped, never wrapped.
  static std::vector<std::uint8_t> encode(const AudioBuffer& buffer);
  // Writes `path`; on failure returns false and says why in `error`.
  static bool write(const std::string& path, const AudioBuffer& buffer, std::string& error);

  static std::int16_t toPcm16(float sample);
};

}  // namespace soundgen
