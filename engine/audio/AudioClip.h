#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioFileInfo.h"
#include "engine/core/SdlPtr.h"

namespace eng {

// A sound among the built-in resources, named by its path without extension ("Audio/gameWin"),
// read from a .wav or .ogg file under eng::Resources::Root() or mounted from a bundle. Clips are
// loaded once and shared; the samples are decoded only when a sound device first plays them.
class AudioClip {
 public:
  // A missing or unreadable clip is a logged error and nullptr.
  static std::shared_ptr<AudioClip> Load(const std::string& path);
  // Every clip directly in a resource folder, in the order of Resources::ListFolder (byte-wise
  // by file name). An unreadable file is logged and keeps its place as nullptr, so the clips
  // after it keep their positions (levels name their music by position).
  static std::vector<std::shared_ptr<AudioClip>> LoadAll(const std::string& folder);
  // Forgets the decoded samples of every clip (the device is closing).
  static void ReleaseDecoded();
  // Forgets every loaded clip (tests that change the resources).
  static void ClearCache();

  AudioClip(std::string path, std::filesystem::path file, AudioFileInfo info);
  // A clip mounted from a bundle: its file's bytes stay in memory.
  struct InMemory {};
  AudioClip(InMemory, std::string path, std::shared_ptr<const std::string> bytes,
            AudioFileInfo info);

  const std::string& path() const { return path_; }
  // The last part of the path, as the game names clips.
  const std::string& name() const { return name_; }
  // The shipped file; empty for a clip mounted from a bundle.
  const std::filesystem::path& file() const { return file_; }
  float length() const { return static_cast<float>(info_.length()); }
  int frequency() const { return info_.frequency; }
  int channels() const { return info_.channels; }
  int64_t samples() const { return info_.frames; }

  // The samples decoded for the open mixer; nullptr (logged once) when they cannot be. Only
  // for the mixer backend, while the device is open.
  Mix_Chunk* chunk() const;

 private:
  std::string path_;
  std::string name_;
  std::filesystem::path file_;
  std::shared_ptr<const std::string> bytes_;
  AudioFileInfo info_;
  mutable SdlPtr<Mix_Chunk> chunk_;
  mutable bool decodeFailed_ = false;
};

}  // namespace eng
