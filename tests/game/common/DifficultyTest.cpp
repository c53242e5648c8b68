/*
 * Checks the three-row difficulty table, the rounding of scaled values, and the moment a chosen
 * difficulty starts to count. A choice is stored through PlayerOptions, but the played row changes
 * only when BeginLevel runs. That is why the last test looks at the played row both before and
 * after that call.
 */
#include "game/common/Difficulty.h"

#include <gtest/gtest.h>

#include "../level/LevelTestSupport.h"
#include "game/common/PlayerOptions.h"

namespace wf {
namespace {

class DifficultyTest : public testing::DataDirFixture {};

TEST_F(DifficultyTest, TheTableHoldsEasyNormalAndHardAndNormalChangesNothing) {
  ASSERT_EQ(Difficulty::Table().size(), 3u);
  EXPECT_EQ(Difficulty::RowOf(Difficulty::kEasy).name, "Easy");
  EXPECT_EQ(Difficulty::RowOf(Difficulty::kHard).name, "Hard");
  const Difficulty::Row& normal = Difficulty::RowOf(Difficulty::kNormal);
  EXPECT_EQ(normal.name, "Normal");
  EXPECT_EQ(normal.enemyDamage, 1);
  EXPECT_EQ(normal.enemyHealth, 1);
  EXPECT_EQ(normal.time, 1);
  EXPECT_EQ(Difficulty::RowOf(42).name, "Normal") << "an unknown id plays Normal";
  EXPECT_LT(Difficulty::RowOf(Difficulty::kEasy).enemyDamage, 1);
  EXPECT_GT(Difficulty::RowOf(Difficulty::kHard).enemyHealth, 1);
}

TEST_F(DifficultyTest, ScalingRoundsAndNeverReachesZero) {
  struct Case {
    int value;
    float factor;
    int scaled;
  };
  // 90 x 0.8 gives 72, and 1 x 0.6 stays at 1 instead of dropping to nothing. Zero and negative
  // values come back unchanged, so -4 x 2 is still -4. 2000000000 x 1.5 would pass the top of an
  // int and is held at 2147483647.
  for (const Case& c :
       {Case{10, 1, 10}, Case{90, 0.8f, 72}, Case{90, 1.5f, 135}, Case{5, 0.6f, 3},
        Case{1, 0.6f, 1}, Case{0, 1.5f, 0}, Case{-4, 2, -4}, Case{2000000000, 1.5f, 2147483647}}) {
    EXPECT_EQ(Difficulty::Scale(c.value, c.factor), c.scaled) << c.value << " x " << c.factor;
  }
}

TEST_F(DifficultyTest, ALevelPlaysAtTheChoiceMadeBeforeItsSetUp) {
  EXPECT_TRUE(Difficulty::PlayedNormal());
  EXPECT_EQ(Difficulty::EnemyHealth(100), 100);
  PlayerOptions::Set(PlayerOptions::Setting::Difficulty, Difficulty::kHard);
  EXPECT_TRUE(Difficulty::PlayedNormal()) << "a change counts from the next level";
  Difficulty::BeginLevel();
  EXPECT_EQ(Difficulty::Played().name, "Hard");
  EXPECT_EQ(Difficulty::EnemyDamage(10), 15);
  EXPECT_EQ(Difficulty::LevelTime(90), 72);
}

}  // namespace
}  // namespace wf
