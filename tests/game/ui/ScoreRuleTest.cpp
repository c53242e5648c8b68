/*
 * Checks the grading of a finished run as a plain calculation, with no scene or level. Each row of
 * a table gives a run and its targets, the three passes expected and the grade. The rule is called
 * on the run and returns a separate record holding just the results, so the loop also checks that
 * the input came through unchanged.
 */
#include "game/ui/ScoreRule.h"

#include <gtest/gtest.h>

#include <climits>

namespace wf {
namespace {

// The three flags are the passes expected for combo, time and health; each one that is false
// lowers the grade by one step from S.
struct RuleCase {
  const char* name;
  ScoreInfo run;  // combo, target, time left, limit, time %, hp left, full hp, hp %
  bool combo, time, hp;
  ScoreGrade grade;
};

// Fills in the inputs alone. The passes and the grade keep their defaults, which the check for an
// untouched run relies on.
ScoreInfo Runs(int myCombo, int standardCombo, int remainTime, int startTime, int pctTime,
               int remainHP, int startHP, int pctHP) {
  ScoreInfo info;
  info.myCombo = myCombo;
  info.standardCombo = standardCombo;
  info.remainTime = remainTime;
  info.startTime = startTime;
  info.pctTime = pctTime;
  info.remainHP = remainHP;
  info.startHP = startHP;
  info.pctHP = pctHP;
  return info;
}

TEST(ScoreRule, GradesByHowManyOfTheThreeTestsFail) {
  // A target met exactly passes: 45 of 90 s is 50 %, while 44 is just under 49 %. Health of 99 out
  // of 200 is 49.5 % and fails, so the share may not be rounded up. In the last row health is one
  // short of a full INT_MAX at 100 %; multiplying such values by a percentage needs more room than
  // an int has.
  const RuleCase cases[] = {
      {"every target met", Runs(20, 12, 60, 90, 50, 150, 200, 50), true, true, true, ScoreGrade::S},
      {"a combo equal to its target passes", Runs(12, 12, 60, 90, 50, 150, 200, 50), true, true,
       true, ScoreGrade::S},
      {"45 of 90 s at 50 % passes", Runs(12, 12, 45, 90, 50, 150, 200, 50), true, true, true,
       ScoreGrade::S},
      {"44 of 90 s at 50 % fails", Runs(12, 12, 44, 90, 50, 150, 200, 50), true, false, true,
       ScoreGrade::A},
      {"0 % of the time always passes", Runs(12, 12, 0, 90, 0, 150, 200, 50), true, true, true,
       ScoreGrade::S},
      {"0 % of the health always passes", Runs(12, 12, 60, 90, 50, 0, 200, 0), true, true, true,
       ScoreGrade::S},
      {"health alone fails", Runs(12, 12, 60, 90, 50, 99, 200, 50), true, true, false,
       ScoreGrade::A},
      {"combo alone fails", Runs(11, 12, 60, 90, 50, 150, 200, 50), false, true, true,
       ScoreGrade::A},
      {"combo and time fail", Runs(3, 12, 10, 90, 50, 150, 200, 50), false, false, true,
       ScoreGrade::B},
      {"time and health fail", Runs(30, 12, 10, 90, 50, 10, 200, 50), true, false, false,
       ScoreGrade::B},
      {"all three fail, and D never comes", Runs(0, 12, 0, 90, 50, 0, 200, 50), false, false, false,
       ScoreGrade::C},
      {"document values at the edges of int do not overflow",
       Runs(INT_MAX, INT_MAX, INT_MAX, INT_MAX, 100, INT_MAX - 1, INT_MAX, 100), true, true, false,
       ScoreGrade::A},
  };
  for (const RuleCase& c : cases) {
    SCOPED_TRACE(c.name);
    // A copy taken before the call, to compare the run with afterwards.
    const ScoreInfo before = c.run;
    const ScoreInfo result = ScoreRule::Account(c.run);
    EXPECT_EQ(result.isComboPass, c.combo);
    EXPECT_EQ(result.isTimePass, c.time);
    EXPECT_EQ(result.isHPPass, c.hp);
    EXPECT_EQ(result.scoreGrade, c.grade);
    // Only the results are set; the run is left as it was.
    EXPECT_EQ(result.myCombo + result.standardCombo + result.remainTime + result.startTime +
                  result.pctTime + result.remainHP + result.startHP + result.pctHP,
              0);
    EXPECT_EQ(c.run.myCombo, before.myCombo);
    EXPECT_FALSE(c.run.isComboPass);
  }
}

}  // namespace
}  // namespace wf
