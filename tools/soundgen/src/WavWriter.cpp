/*
 * Encodes audio as a WAV file. encode builds the complete file in memory, a 44-byte header
 * followed by the interleaved samples, and write sends those bytes to disk in one call. The put
 * helpers append to the same vector, so the order of the calls is the file layout.
 */
#include "WavWriter.h"

#include <algorithm>
#include <cmath>
#include <fstream>

#include "Dsp.h"

namespace soundgen {

namespace {

constexpr std::uint16_t kPcmFormat = 1;
constexpr std::uint16_t kBitsPerSample = 16;
constexpr std::uint32_t kFmtChunkSize = 16;
// 12 bytes of RIFF header, 24 of fmt chunk and 8 of data chunk header.
constexpr std::size_t kHeaderSize = 44;

void putTag(std::vector<std::uint8_t>& out, const char (&tag)[5]) {
  // A four-letter literal has five characters; the closing null is left out.
  out.insert(out.end(), tag, tag + 4);
}

// Little-endian on every host, whatever its own byte order.
void putU16(std::vector<std::uint8_t>& out, std::uint16_t v) {
  out.push_back(static_cast<std::uint8_t>(v & 0xff));
  out.push_back(static_cast<std::uint8_t>(v >> 8));
}

void putU32(std::vector<std::uint8_t>& out, std::uint32_t v) {
  for (int shift = 0; shift < 32; shift += 8) {
    out.push_back(static_cast<std::uint8_t>((v >> shift) & 0xff));
  }
}

}  // namespace

std::int16_t WavWriter::toPcm16(float sample) {
  // Converting NaN to an integer is undefined, so non-finite samples become silence.
  if (!std::isfinite(sample)) {
    return 0;
  }
  // Clamped while still a double, before the narrowing: 1.5 scales to about 49151 and becomes
  // 32767, and -1.0 gives -32767.
  const double scaled = std::round(static_cast<double>(sample) * 32767.0);
  return static_cast<std::int16_t>(std::clamp(scaled, -32768.0, 32767.0));
}

std::vector<std::uint8_t> WavWriter::encode(const AudioBuffer& buffer) {
  const auto channels = static_cast<std::uint16_t>(buffer.channels());
  const auto frames = buffer.frames();
  const std::uint16_t blockAlign = channels * (kBitsPerSample / 8);
  const auto dataSize = static_cast<std::uint32_t>(frames * blockAlign);

  std::vector<std::uint8_t> out;
  out.reserve(kHeaderSize + dataSize);
  putTag(out, "RIFF");
  // The RIFF size leaves out the tag and the size field itself, hence 36 plus the data.
  putU32(out, static_cast<std::uint32_t>(kHeaderSize - 8) + dataSize);
  putTag(out, "WAVE");
  putTag(out, "fmt ");
  putU32(out, kFmtChunkSize);
  putU16(out, kPcmFormat);
  putU16(out, channels);
  putU32(out, kSampleRate);
  putU32(out, static_cast<std::uint32_t>(kSampleRate) * blockAlign);
  putU16(out, blockAlign);
  putU16(out, kBitsPerSample);
  putTag(out, "data");
  putU32(out, dataSize);
  // Frame by frame, one sample per channel, so stereo is stored left, right, left, right.
  for (std::size_t i = 0; i < frames; ++i) {
    for (int c = 0; c < channels; ++c) {
      putU16(out, static_cast<std::uint16_t>(toPcm16(buffer.channel(c)[i])));
    }
  }
  return out;
}

bool WavWriter::write(const std::string& path, const AudioBuffer& buffer, std::string& error) {
  // Checked before the file is opened, so an empty buffer does not truncate an existing file.
  if (buffer.channels() == 0) {
    error = "no audio to write to " + path;
    return false;
  }
  const auto bytes = encode(buffer);
  std::ofstream file(path, std::ios::binary | std::ios::trunc);
  if (!file) {
    error = "cannot open " + path + " for writing";
    return false;
  }
  file.write(reinterpret_cast<const char*>(bytes.data()),
             static_cast<std::streamsize>(bytes.size()));
  if (!file) {
    error = "failed while writing " + path;
    return false;
  }
  return true;
}

}  // namespace soundgen
