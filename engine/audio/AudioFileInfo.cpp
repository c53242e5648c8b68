/*
 * Works out a sound's rate, channel count and frame count from its headers. The file and in-memory
 * entry points both wrap their input in a stream, and its first four bytes choose the WAV or the
 * Ogg reader. The WAV reader walks the chunks up to the sample data; the Ogg reader takes the
 * format from the first page and the length from the last matching one. Each failure returns
 * nullopt and puts a phrase in `error` that reads on after a file name.
 */
#include "engine/audio/AudioFileInfo.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <fstream>
#include <sstream>
#include <vector>

namespace eng {
namespace {

constexpr uint16_t kWavPcm = 1;
constexpr uint16_t kWavFloat = 3;
constexpr uint16_t kWavExtensible = 0xFFFE;
// The last Ogg page, which carries the total sample count, lies within this many final bytes.
constexpr std::streamoff kOggTail = 65536 + 282;
constexpr size_t kOggPageHeader = 27;

// Little-endian, for up to four bytes: starting from the last byte, 44 AC 00 00 builds 0xAC, then
// 0xAC44, which is 44100.
uint32_t Le(const unsigned char* p, int bytes) {
  uint32_t v = 0;
  for (int i = bytes - 1; i >= 0; --i) v = (v << 8) | p[i];
  return v;
}

uint64_t Le64(const unsigned char* p) {
  return static_cast<uint64_t>(Le(p, 4)) | (static_cast<uint64_t>(Le(p + 4, 4)) << 32);
}

// True only when all n bytes arrived. A short read leaves the stream failed, so it must be cleared
// before the next seek.
bool ReadBytes(std::istream& in, unsigned char* out, size_t n) {
  in.read(reinterpret_cast<char*>(out), static_cast<std::streamsize>(n));
  return static_cast<size_t>(in.gcount()) == n;
}

// Leaves the stream at its beginning, whatever its position was.
std::streamoff SizeOf(std::istream& in) {
  in.seekg(0, std::ios::end);
  std::streamoff size = in.tellg();
  in.seekg(0, std::ios::beg);
  return size;
}

}  // namespace

std::optional<AudioFileInfo> AudioFileInfo::Read(const std::filesystem::path& file,
                                                 std::string& error) {
  std::ifstream in(file, std::ios::binary);
  if (!in) {
    error = "cannot be opened";
    return std::nullopt;
  }
  return Read(in, error);
}

std::optional<AudioFileInfo> AudioFileInfo::FromBytes(const std::string& bytes,
                                                      std::string& error) {
  std::istringstream in(bytes, std::ios::binary);
  return Read(in, error);
}

// The content decides the format; the file's extension plays no part.
std::optional<AudioFileInfo> AudioFileInfo::Read(std::istream& in, std::string& error) {
  std::array<unsigned char, 4> magic{};
  if (!ReadBytes(in, magic.data(), magic.size())) {
    error = "is too short to be a sound file";
    return std::nullopt;
  }
  in.seekg(0);
  if (std::memcmp(magic.data(), "RIFF", 4) == 0) return ReadWav(in, error);
  if (std::memcmp(magic.data(), "OggS", 4) == 0) return ReadOgg(in, error);
  error = "is neither a WAV nor an Ogg file";
  return std::nullopt;
}

// Walks chunk by chunk, skipping unknown ones. The format chunk must come before the data chunk,
// as the frame count needs its block size.
std::optional<AudioFileInfo> AudioFileInfo::ReadWav(std::istream& in, std::string& error) {
  std::streamoff size = SizeOf(in);
  std::array<unsigned char, 12> riff{};
  if (!ReadBytes(in, riff.data(), riff.size()) || std::memcmp(riff.data() + 8, "WAVE", 4) != 0) {
    error = "is not a WAVE file";
    return std::nullopt;
  }
  AudioFileInfo info;
  uint16_t format = 0;
  uint16_t blockAlign = 0;
  bool haveFormat = false;
  std::array<unsigned char, 8> header{};
  while (ReadBytes(in, header.data(), header.size())) {
    uint32_t chunkSize = Le(header.data() + 4, 4);
    std::streamoff body = in.tellg();
    if (std::memcmp(header.data(), "fmt ", 4) == 0 && chunkSize >= 16) {
      // Only the first 16 bytes are needed; the seek below starts from `body`, so it skips the
      // rest of a longer format chunk.
      std::array<unsigned char, 16> fmt{};
      if (!ReadBytes(in, fmt.data(), fmt.size())) break;
      format = static_cast<uint16_t>(Le(fmt.data(), 2));
      info.channels = static_cast<int>(Le(fmt.data() + 2, 2));
      info.frequency = static_cast<int>(Le(fmt.data() + 4, 4));
      blockAlign = static_cast<uint16_t>(Le(fmt.data() + 12, 2));
      haveFormat = true;
    } else if (std::memcmp(header.data(), "data", 4) == 0) {
      if (!haveFormat) break;
      if (format != kWavPcm && format != kWavFloat && format != kWavExtensible) {
        error = "has a WAV encoding other than PCM or float";
        return std::nullopt;
      }
      if (blockAlign == 0 || info.frequency <= 0 || info.channels <= 0) break;
      // A streamed file may claim more data than it holds.
      std::streamoff available = std::max<std::streamoff>(0, size - body);
      // With the data starting at byte 44 of a 1044-byte file, a claimed size of 0xFFFFFFFF is cut
      // to 1000 bytes; at 4 bytes per block that makes 250 frames.
      std::streamoff bytes = std::min<std::streamoff>(chunkSize, available);
      info.frames = bytes / blockAlign;
      return info;
    }
    in.clear();
    // Chunks are padded to an even length: a body at 20 with size 5 puts the next header at 26,
    // not 25.
    in.seekg(body + chunkSize + (chunkSize & 1));
    // A file stream can seek past its end without failing, so the position is compared with the
    // size as well.
    if (!in || in.tellg() > size) break;
  }
  error = "has no usable format and data chunks";
  return std::nullopt;
}

std::optional<AudioFileInfo> AudioFileInfo::ReadOgg(std::istream& in, std::string& error) {
  std::streamoff size = SizeOf(in);
  // The first page holds the Vorbis identification header in its first packet.
  std::array<unsigned char, 282> first{};
  // Reads up to the longest possible page header, 27 bytes plus a table of 255; a shorter file is
  // fine as long as the fields below fit in what was read.
  in.read(reinterpret_cast<char*>(first.data()), first.size());
  size_t got = static_cast<size_t>(in.gcount());
  if (got < kOggPageHeader + 1) {
    error = "is a truncated Ogg file";
    return std::nullopt;
  }
  // Byte 26 counts the table entries between the page header and the packet. With one entry the
  // packet starts at 28, the channel count is at 39 and the rate at 40 to 43.
  size_t packet = kOggPageHeader + first[26];
  if (packet + 16 > got || first[packet] != 1 || std::memcmp(&first[packet + 1], "vorbis", 6)) {
    error = "is an Ogg file without Vorbis sound";
    return std::nullopt;
  }
  AudioFileInfo info;
  uint32_t serial = Le(&first[14], 4);
  info.channels = first[packet + 11];
  info.frequency = static_cast<int>(Le(&first[packet + 12], 4));
  if (info.channels <= 0 || info.frequency <= 0) {
    error = "has a Vorbis header without channels or rate";
    return std::nullopt;
  }
  // The total length is the granule position of the stream's last page.
  std::streamoff start = std::max<std::streamoff>(0, size - kOggTail);
  std::vector<unsigned char> tail(static_cast<size_t>(size - start));
  // A file shorter than the first buffer has left the stream failed, and the seek would not work
  // without this.
  in.clear();
  in.seekg(start);
  if (!ReadBytes(in, tail.data(), tail.size())) {
    error = "cannot be read to its end";
    return std::nullopt;
  }
  bool found = false;
  // Goes byte by byte, since the tail may begin in the middle of a page. Each match overwrites the
  // last, so the final page wins.
  for (size_t i = 0; i + kOggPageHeader <= tail.size(); ++i) {
    if (std::memcmp(&tail[i], "OggS", 4) != 0 || tail[i + 4] != 0) continue;
    uint64_t granule = Le64(&tail[i + 6]);
    // Skips pages of other streams in the file, and pages whose position is all ones, which means
    // that no packet ends there.
    if (Le(&tail[i + 14], 4) != serial || granule == ~uint64_t{0}) continue;
    // Dropping the top bit keeps the signed frame count from going negative.
    info.frames = static_cast<int64_t>(granule & 0x7FFFFFFFFFFFFFFFull);
    found = true;
  }
  if (!found) {
    error = "has no final Ogg page";
    return std::nullopt;
  }
  return info;
}

}  // namespace eng
