#pragma once

namespace wf {

// The settings every scene shares. They live for the whole process and survive scene changes.
class GameSetting {
 public:
  static inline bool isMusic = true;
  static inline bool isSound = true;
  static inline int curLevelId = 1;
  // The level's run switch: the hero and enemies act, the timer counts and the level's checks
  // react only while it is on.
  static inline bool isGame = false;
  // Test mode: nothing reaches the host application and the revive video is simulated. The
  // main menu overwrites it with its own setting.
  static inline bool isTest = true;
  // The test keys (G wins, L loses, 1 and 2 hit every fighter, ...) were asked for on the
  // command line; they act in test mode too, and never for a player otherwise.
  static inline bool testKeys = false;
  static inline int NextSceneId = 1;
  // The walkable ground band, in world y.
  static inline float UpPosY = -0.5f;
  static inline float BottomPosY = -2.0f;
  static inline bool joystickDynamic = false;

  static constexpr int level_mainMenu = 0;
  static constexpr int level_select = 1;
  static constexpr int level_loading = 2;
  static constexpr int level_play = 3;
  // The download screens of the extra content: the bundles (the game's opening goes through
  // it before the main menu) and the scrambled single assets.
  // (4 is the splash.)
  static constexpr int level_download = 5;
  static constexpr int level_scrambled = 6;

  static bool TestKeysOn() { return testKeys || isTest; }

  // Opens the loading scene, which then opens `level`.
  static void LoadSceneOnLoading(int level);
  // Back to the values of a fresh process, the player's settings included (tests and tools).
  static void Reset();
};

}  // namespace wf
