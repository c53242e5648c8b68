#pragma once

#include <filesystem>

// A crowded fight as the play scene shows it: level 1's map and scenery, the hero, `enemies`
// fighters of every kind in mid-fight poses (every other one facing left, each with its
// shadow), hit sparks and skill effects, and the fight HUD. The world is built and stepped
// until it stands still; the benchmarks then only draw it.
class FightScene {
 public:
  // A renderer must exist already: the HUD's canvases join its UI pass as they are built.
  explicit FightScene(int enemies);
  ~FightScene();
  FightScene(const FightScene&) = delete;
  FightScene& operator=(const FightScene&) = delete;

 private:
  void AddEnemies(int count);
  void AddEffects();

  std::filesystem::path data_;
};
