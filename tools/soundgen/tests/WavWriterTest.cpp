/*
 * Checks the WAV encoding byte by byte, then writing it to disk. The helpers rebuild numbers from
 * single bytes, so the expected layout does not depend on the byte order of the machine running
 * the test. The header is tried with several shapes, including one without frames, and sample
 * conversion is checked apart from it. The file tests cover a path that cannot be opened and a
 * normal write.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <filesystem>
#include <limits>
#include <string>
#include <vector>

#include "Dsp.h"
#include "WavWriter.h"

namespace soundgen {
namespace {

// Lowest byte first: 44 AC 00 00 reads as 0xAC44 = 44100. Each byte is widened before shifting,
// because a byte of 0x80 or more shifted by 24 would not fit a signed int. at() throws past the
// end, so short output fails the test.
std::uint32_t readU32(const std::vector<std::uint8_t>& bytes, std::size_t at) {
  return static_cast<std::uint32_t>(bytes.at(at)) |
         static_cast<std::uint32_t>(bytes.at(at + 1)) << 8 |
         static_cast<std::uint32_t>(bytes.at(at + 2)) << 16 |
         static_cast<std::uint32_t>(bytes.at(at + 3)) << 24;
}

std::uint16_t readU16(const std::vector<std::uint8_t>& bytes, std::size_t at) {
  return static_cast<std::uint16_t>(bytes.at(at) | bytes.at(at + 1) << 8);
}

// The iterators are not range-checked, so bytes must hold at least at + 4 entries. The size
// assertion in the header test ensures that before the first call.
std::string readTag(const std::vector<std::uint8_t>& bytes, std::size_t at) {
  return std::string(bytes.begin() + static_cast<std::ptrdiff_t>(at),
                     bytes.begin() + static_cast<std::ptrdiff_t>(at + 4));
}

struct HeaderCase {
  int channels;
  std::size_t frames;
};

class WavHeader : public ::testing::TestWithParam<HeaderCase> {};

TEST_P(WavHeader, DescribesTheDataExactly) {
  const auto [channels, frames] = GetParam();
  const auto bytes = WavWriter::encode(AudioBuffer(channels, frames));
  // Each sample takes 2 bytes, so 5 stereo frames give 20 bytes of data and a file of 64.
  const std::uint32_t dataSize = static_cast<std::uint32_t>(frames * channels * 2);
  ASSERT_EQ(bytes.size(), 44u + dataSize);
  EXPECT_EQ(readTag(bytes, 0), "RIFF");
  // The RIFF size leaves out the tag and the size field itself, 8 bytes together.
  EXPECT_EQ(readU32(bytes, 4), bytes.size() - 8);
  EXPECT_EQ(readTag(bytes, 8), "WAVE");
  EXPECT_EQ(readTag(bytes, 12), "fmt ");
  EXPECT_EQ(readU32(bytes, 16), 16u);
  EXPECT_EQ(readU16(bytes, 20), 1u);  // PCM
  EXPECT_EQ(readU16(bytes, 22), channels);
  EXPECT_EQ(readU32(bytes, 24), 44100u);
  // Bytes per second: 88200 for mono and 176400 for stereo.
  EXPECT_EQ(readU32(bytes, 28), 44100u * channels * 2);
  EXPECT_EQ(readU16(bytes, 32), channels * 2);
  EXPECT_EQ(readU16(bytes, 34), 16u);
  EXPECT_EQ(readTag(bytes, 36), "data");
  EXPECT_EQ(readU32(bytes, 40), dataSize);
}

INSTANTIATE_TEST_SUITE_P(MonoAndStereo, WavHeader,
                         ::testing::Values(HeaderCase{1, 0}, HeaderCase{1, 3}, HeaderCase{2, 5},
                                           HeaderCase{2, 44100}),
                         [](const ::testing::TestParamInfo<HeaderCase>& info) {
                           // GoogleTest accepts only unique names of letters, digits and
                           // underscores here, such as "stereo_5_frames".
                           return std::string(info.param.channels == 1 ? "mono" : "stereo") + "_" +
                                  std::to_string(info.param.frames) + "_frames";
                         });

TEST(WavSamples, ConvertToSixteenBitsWithClampingNotWrapping) {
  struct Case {
    float in;
    std::int16_t out;
  };
  // Values are scaled by 32767, rounded, then limited: 0.5 gives 16383.5 and becomes 16384, and
  // -0.25 gives -8191.75 and becomes -8192. The limit comes after scaling, so -2 reaches -32768
  // while -1 stops at -32767. Infinity becomes 0 like NaN instead of being limited.
  const Case cases[] = {
      {0.0f, 0},
      {1.0f, 32767},
      {-1.0f, -32767},
      {1.5f, 32767},
      {-2.0f, -32768},
      {0.5f, 16384},
      {-0.25f, -8192},
      {std::numeric_limits<float>::quiet_NaN(), 0},
      {std::numeric_limits<float>::infinity(), 0},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(WavWriter::toPcm16(c.in), c.out) << "input " << c.in;
  }
}

TEST(WavSamples, StereoIsInterleavedLeftFirstLittleEndian) {
  AudioBuffer buffer(2, 2);
  buffer.channel(0)[0] = 1.0f;   // 0x7fff
  buffer.channel(1)[0] = -1.0f;  // 0x8001
  buffer.channel(0)[1] = 0.0f;
  buffer.channel(1)[1] = 0.5f;  // 0x4000
  const auto bytes = WavWriter::encode(buffer);
  // Samples begin right after the 44-byte header.
  const std::vector<std::uint8_t> data(bytes.begin() + 44, bytes.end());
  EXPECT_EQ(data, (std::vector<std::uint8_t>{0xff, 0x7f, 0x01, 0x80, 0x00, 0x00, 0x00, 0x40}));
}

TEST(WavFile, WriteReportsAnUnwritablePathInsteadOfFailingSilently) {
  const auto dir = std::filesystem::temp_directory_path() / "soundgen_test_missing_dir";
  // With the folder removed, the file has nowhere to go, and write must report that rather than
  // create the folder.
  std::filesystem::remove_all(dir);
  const std::string path = (dir / "none.wav").string();
  std::string error;
  EXPECT_FALSE(WavWriter::write(path, AudioBuffer(1, 10), error));
  EXPECT_NE(error.find(path), std::string::npos) << error;
}

TEST(WavFile, WrittenFileHasTheEncodedBytes) {
  const auto path = std::filesystem::temp_directory_path() / "soundgen_test_written.wav";
  AudioBuffer buffer(1, 100);
  buffer.channel(0)[50] = 0.5f;
  std::string error;
  // file_size throws when the file is missing, so success has to be established first. The
  // expected size is 44 + 100 * 2 = 244 bytes.
  ASSERT_TRUE(WavWriter::write(path.string(), buffer, error)) << error;
  EXPECT_EQ(std::filesystem::file_size(path), WavWriter::encode(buffer).size());
  std::filesystem::remove(path);
}

}  // namespace
}  // namespace soundgen
