#pragma once

namespace wf {

class GameManager;

// What the HUD's buttons do to the level: pause and resume, restart, back to the main menu or
// to the level select (each leaving saves the purse and the stats first), and the knapsack
// opened and closed, which during the course ends it and starts the level.
class LevelHudButtons {
 public:
  explicit LevelHudButtons(GameManager& level) : level_(level) {}

  // Makes the handlers callable by name on the controller, as the HUD and the host call them.
  void RegisterMethods();

  void OnPauseClick();
  void OnPauseCloseClick();
  void OnPasueRestartClick();
  void OnPauseMenuClick();
  void OnGaemResultContinueClick();
  void OnOpenKnapsackClick();
  void OnCloseKnapsackClick();

 private:
  void SaveProgress();
  void EndCourse();

  GameManager& level_;
};

}  // namespace wf
