#pragma once

namespace wf {

// The level controller's view of the enemy spawner (EnemyManager): it places the level's
// enemies, hidden, under its own object, whose children are then the live enemies.
class LevelEnemies {
 public:
  virtual ~LevelEnemies() = default;
  // Reads the level's enemy rows and places every enemy; called once at the level's creation.
  virtual void InitEnemy() = 0;
  // True when no enemy of the level is left, placed or still to be placed.
  virtual bool EnemyAllDead() = 0;
};

}  // namespace wf
