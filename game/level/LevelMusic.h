#pragma once

#include <memory>
#include <vector>

#include "engine/core/Ref.h"

namespace eng {
class AudioClip;
class AudioSource;
}  // namespace eng

namespace wf {

// The level's music and sound: the level's own loop chosen by its map row, the win and loss
// clips played once at the end, and single sounds over whatever plays. Music plays only while
// it is switched on, sounds only while sound is.
class LevelMusic {
 public:
  using Clip = std::shared_ptr<eng::AudioClip>;

  static constexpr const char* kMusicFolder = "Audio/BGM";
  static constexpr const char* kWinMusic = "Audio/gameWin";
  static constexpr const char* kLoseMusic = "Audio/gameOver";

  // The clips of the music folder (in file-name order) and the two end clips.
  void Load();
  // Loops clip bgmId of the music folder as the level's music; an index without a clip is a
  // Fault and plays nothing.
  void StartLevelMusic(int bgmId);
  void Play(const Clip& clip, bool isLoop);
  // Once, over whatever plays.
  void PlayOnce(const Clip& clip) const;
  // Only the newest music keeper (BgmManager) stays.
  static void KeepLastBgmManager();

  std::vector<Clip> bgms;
  Clip _gameing;  // the level's loop
  Clip _gameWin;
  Clip _gameLose;
  eng::Ref<eng::AudioSource> _soundSource;
  eng::Ref<eng::AudioSource> _bgmSource;
};

}  // namespace wf
