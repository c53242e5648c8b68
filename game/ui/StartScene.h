#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace eng {
class AudioSource;
class Image;
}  // namespace eng

namespace wf {

// The main menu (scene 0): start, the music switch, exit and other games. It sets the game's
// test mode from its own setting on every visit, plays the menu music and, in test mode, shows
// the test-mode label. The host application addresses it by its object's name (kObjectName)
// with ExitFromJava.
class StartScene : public eng::Component {
 public:
  static constexpr const char* kObjectName = "StartScene";
  static constexpr const char* kMusic = "Audio/Menu";
  static constexpr const char* kTestModeText = "测试模式";
  static constexpr const char* kExitFromJava = "ExitFromJava";
  static constexpr const char* kApplicationQuit = "ApplicationQuit";

  // The test mode the main menu scene is built with: off unless the program was started with
  // --test-mode.
  static inline bool sceneIsTest = false;

  // Test mode from the scene, time scale 1, the menu music loaded and stopped.
  void Awake() override;
  // Music on or off as switched; tells the host the menu is up.
  void Start() override;
  // The test-mode label, every frame while in test mode.
  void Update() override;

  void OnStartClick();
  void OnMusicClick();
  // Quits at once in test mode; otherwise asks the host, which calls ExitFromJava.
  void OnExitClick();
  void OnMoreClick();
  void ApplicationQuit();
  void ExitFromJava(const std::string& key);

  eng::Ref<eng::AudioSource> bgMusic;
  eng::Ref<eng::Image> musicButton;
  std::string musicClose = "Sprites/UI/music_off";
  std::string musicOpen = "Sprites/UI/music_on";
  bool isTest = false;

 private:
  void ShowMusicSwitch();
};

}  // namespace wf
