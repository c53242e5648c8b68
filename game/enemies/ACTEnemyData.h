#pragma once

namespace wf {

// One row of a level's enemy list ("EnemyList", /Infos/level<N>/Info): the kind, its numbers
// and where it stands. The enemy manager owns the rows; an enemy holds a shared reference, and
// every enemy summoned from one row shares that row. Only SetData writes to a row (startHp).
struct ACTEnemyData {
  int enemyId = 0;  // the kind: the template "Prefabs/Enemy/<id>" and the boss bar's portrait
  int hp = 0;
  int atk = 0;          // points of a normal blow; skill volumes hit twice as hard
  float thinkTime = 0;  // seconds between attack decisions
  int addMoney = 0;     // coins dropped at death
  float atkRate = 0;    // carried from the document; no decision reads it
  float skillRate = 0;  // carried from the document; no decision reads it
  float posX = 0;
  float posY = 0;
  float startHp = 0;  // full health, the denominator of every health ratio
};

}  // namespace wf
