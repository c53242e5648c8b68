#pragma once

#include <functional>

#include "engine/core/Subscription.h"

namespace wf {

// The enemy spawner (EnemyManager) as the level sees it: it places the level's enemies,
// hidden, under its own object, whose children are then the live enemies, and tells who
// listens how many are left after each removal.
class LevelEnemies {
 public:
  using ChangeEnemy = std::function<void(int count)>;

  virtual ~LevelEnemies() = default;
  // Reads the level's enemy rows and places every enemy; called once at the level's creation.
  virtual void InitEnemy() = 0;
  // True when no enemy of the level is left, placed or still to be placed.
  virtual bool EnemyAllDead() = 0;
  // After each removal, with the number of enemies still registered (summoned ones included),
  // for as long as the subscription is kept.
  virtual eng::Subscription AddRemoveEnemyHandle(ChangeEnemy handler) = 0;
};

}  // namespace wf
