/*
 * Grades a won run by counting its failed tests; both percentage tests go through Keeps.
 */
#include "game/ui/ScoreRule.h"

namespace wf {

bool ScoreRule::Keeps(std::int32_t remain, std::int32_t start, std::int32_t percent) {
  // In 64 bits, so that no document value can overflow the products.
  return std::int64_t{100} * remain >= std::int64_t{start} * percent;
}

ScoreInfo ScoreRule::Account(const ScoreInfo& scoreInfo) {
  ScoreInfo result;
  result.isComboPass = scoreInfo.myCombo >= scoreInfo.standardCombo;
  result.isTimePass = Keeps(scoreInfo.remainTime, scoreInfo.startTime, scoreInfo.pctTime);
  result.isHPPass = Keeps(scoreInfo.remainHP, scoreInfo.startHP, scoreInfo.pctHP);
  // Each false result adds 1, so the sum of 0 to 3 is the value of S, A, B or C; the enum's order
  // must match.
  const int failed = !result.isComboPass + !result.isTimePass + !result.isHPPass;
  result.scoreGrade = static_cast<ScoreGrade>(failed);
  return result;
}

}  // namespace wf
