#pragma once

#include <cstdint>
#include <filesystem>
#include <iosfwd>
#include <optional>
#include <string>

namespace eng {

// What a sound file holds, read from its headers without decoding it: enough to know how long
// it plays, with or without a sound device. Reads PCM or float WAV and Ogg Vorbis.
struct AudioFileInfo {
  int frequency = 0;
  int channels = 0;
  int64_t frames = 0;  // samples per channel

  double length() const { return frequency > 0 ? static_cast<double>(frames) / frequency : 0; }

  // nullopt, with the reason in `error`, for a file that is missing, truncated or of a kind
  // not read here.
  static std::optional<AudioFileInfo> Read(const std::filesystem::path& file, std::string& error);
  // The same for a sound file's bytes in memory (a clip mounted from a bundle).
  static std::optional<AudioFileInfo> FromBytes(const std::string& bytes, std::string& error);
  static std::optional<AudioFileInfo> Read(std::istream& in, std::string& error);
  static std::optional<AudioFileInfo> ReadWav(std::istream& in, std::string& error);
  static std::optional<AudioFileInfo> ReadOgg(std::istream& in, std::string& error);
};

}  // namespace eng
