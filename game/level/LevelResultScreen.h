#pragma once

#include <optional>
#include <string>

namespace wf {

// The result screen (UIGameReslut) as the level controller sees it: shown once when the level
// ends, after the controller has set its gameState.
class LevelResultScreen {
 public:
  // What a graded win measured, for the log line of the level's end.
  struct Grade {
    std::string grade;  // "S", "A", "B" or "C"
    int combo = 0;
    int time = 0;  // whole seconds left
    int hp = 0;
  };

  virtual ~LevelResultScreen() = default;
  virtual void OnRelut() = 0;
  // The grade of the win the screen shows; none before a win or after a defeat.
  virtual std::optional<Grade> GetGrade() const { return std::nullopt; }
};

}  // namespace wf
