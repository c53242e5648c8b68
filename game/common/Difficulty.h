#pragma once

#include <string>
#include <vector>

namespace wf {

// How hard the fights are: Normal plays every level as written; Easy and Hard scale the
// enemies' blows, their health and the level's time by the rows of the built-in "Difficulty"
// document (id, name, enemyDamage, enemyHealth, time). The difficulty of a level is the
// player's choice when the level is set up (BeginLevel); a change during the level counts from
// the next one.
class Difficulty {
 public:
  static constexpr int kEasy = 0;
  static constexpr int kNormal = 1;
  static constexpr int kHard = 2;
  static constexpr const char* kDocument = "Difficulty";

  struct Row {
    int id = kNormal;
    std::string name = "Normal";
    float enemyDamage = 1;
    float enemyHealth = 1;
    float time = 1;
  };

  // The table, read once. A document that is missing or malformed, or a row with a bad number,
  // is a logged error: the game plays Normal.
  static const std::vector<Row>& Table();
  // A row by id; an id the table lacks gives Normal.
  static const Row& RowOf(int id);

  // Fixes the difficulty of the level being set up: the player's choice now.
  static void BeginLevel();
  static const Row& Played() { return RowOf(played_); }
  static bool PlayedNormal() { return played_ == kNormal; }

  // An enemy's health and blow and the level's seconds at the difficulty played: unchanged at
  // factor 1, else rounded and never below 1 when they were above 0.
  static int EnemyHealth(int hp) { return Scale(hp, Played().enemyHealth); }
  static int EnemyDamage(int atk) { return Scale(atk, Played().enemyDamage); }
  static int LevelTime(int seconds) { return Scale(seconds, Played().time); }
  static int Scale(int value, float factor);

  // Back to Normal (tests).
  static void Reset();

 private:
  static std::vector<Row> ReadTable();

  static inline int played_ = kNormal;
};

}  // namespace wf
