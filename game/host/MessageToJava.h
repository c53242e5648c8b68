#pragma once

#include <string>

namespace wf {

// Fire-and-forget notifications to the host application. Each one becomes one call of the
// host's method of that name with the int argument 0, unless the game is in test mode
// (GameSetting.isTest), which keeps every message from the host. Every notification writes
// `host.send method=<name> delivered=<yes|no>` to the event log.
class MessageToJava {
 public:
  static constexpr const char* kStart = "start";
  static constexpr const char* kExit = "exit";
  static constexpr const char* kMoreGame = "moreGame";
  static constexpr const char* kMoreGame2 = "moreGame2";
  static constexpr const char* kStartButton = "startbutton";
  static constexpr const char* kPause = "pause";
  static constexpr const char* kResume = "resume";
  static constexpr const char* kRestart = "restart";
  static constexpr const char* kShop = "shop";
  static constexpr const char* kPass = "pass";
  static constexpr const char* kGameOver = "gameOver";
  static constexpr const char* kPlayVedio = "playVedio";

  static void StartToJava();
  static void ExitToJava();
  static void MoreGameToJava();
  static void MoreGame2ToJava();
  static void StartButtonToJava();
  static void PauseToJava();
  static void ResumeToJava();
  static void RestartToJava();
  static void ShopToJava();
  static void GamePassToJava();
  static void GameOverToJava();
  static void VedioToJava();

  // Sends one message through the host bridge; returns whether it reached the host.
  static bool CallToJava(const std::string& methodName);
};

}  // namespace wf
