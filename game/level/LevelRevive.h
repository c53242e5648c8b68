#pragma once

namespace wf {

class GameManager;

// The one revive of a level: the hero's first death freezes the level and offers the revive
// window; accepting it brings the hero back and the level runs on; a death after the revive
// loses the level.
class LevelRevive {
 public:
  explicit LevelRevive(GameManager& level) : level_(level) {}

  void OnHeroDie();
  void OnReliveClick();

 private:
  GameManager& level_;
};

}  // namespace wf
