#pragma once

#include <functional>
#include <string>
#include <vector>

#include "AudioBuffer.h"

namespace soundgen {

enum class SoundKind {
  Effect,     // short one-shot, mono
  MusicLoop,  // repeats seamlessly, whole bars
  MusicOnce,  // jingle, played once
};

struct SoundEntry {
  std::string path;  // under the output folder, without ".wav"
  SoundKind kind = SoundKind::Effect;
  std::function<AudioBuffer()> render;
};

// Every sound the game ships, in the order they are written.
class SoundCatalog {
 public:
  // Throws std::invalid_argument on a repeated path.
  void add(std::string path, SoundKind kind, std::function<AudioBuffer()> render);
  const std::vector<SoundEntry>& entries() const { return entries_; }

  // All of the game's sounds.
  static SoundCatalog full();

 private:
  std::vector<SoundEntry> entries_;
};

}  // namespace soundgen
