#pragma once

#include <cstdint>

#include "game/ui/ScoreGrade.h"

namespace wf {

// One won run against the three targets of its level, and (after ScoreRule::Account) the
// results of the three tests and the grade.
struct ScoreInfo {
  std::int32_t myCombo = 0;        // best combo of the run
  std::int32_t standardCombo = 0;  // the level's combo target
  std::int32_t remainTime = 0;     // whole seconds left on the level timer
  std::int32_t startTime = 0;      // the level's time limit in seconds
  std::int32_t pctTime = 0;        // percent of startTime that must remain
  std::int32_t remainHP = 0;       // the hero's health at the end
  std::int32_t startHP = 0;        // the hero's full health
  std::int32_t pctHP = 0;          // percent of startHP that must remain
  bool isComboPass = false;
  bool isTimePass = false;
  bool isHPPass = false;
  ScoreGrade scoreGrade = ScoreGrade::S;
};

}  // namespace wf
