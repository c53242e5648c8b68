/*
 * Checks how TimeManager turns remaining seconds into label text and when it counts. The fixture
 * joins a timer to a bare text label, and the tests advance it with frames of chosen length.
 * Before the level runs the label reads as a minutes and seconds clock; once GameSetting::isGame
 * is set it shows plain whole seconds.
 */
#include "game/level/TimeManager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Text.h"
#include "game/common/GameSetting.h"
#include "support/WorldFixture.h"

namespace wf {
namespace {

TEST(TimeManagerClockTest, ShowsMinutesAndSecondsOfTheClockTime) {
  struct Case {
    int seconds;
    const char* text;
  };
  // Whole hours are dropped: 3725 s is 1 h 2 min 5 s and shows 02:05, while 3600 shows 00:00.
  // Negative input wraps back from the hour, so -5 shows 59:55.
  const Case cases[] = {{90, "01:30"}, {75, "01:15"}, {600, "10:00"},  {3725, "02:05"},
                        {0, "00:00"},  {59, "00:59"}, {3600, "00:00"}, {-5, "59:55"}};
  for (const Case& c : cases) {
    EXPECT_EQ(TimeManager::ClockText(c.seconds), c.text) << c.seconds;
  }
}

class TimeManagerTest : public test::WorldFixture {
 protected:
  void SetUp() override {
    WorldFixture::SetUp();
    // GameSetting is static and outlives the world, so it is reset both before and after a test.
    GameSetting::Reset();
    label_ = &eng::GameObject::Create("text_time").AddComponent<eng::Text>();
    timer_ = &eng::GameObject::Create("TimeManager").AddComponent<TimeManager>();
    timer_->text_time = label_;
  }
  void TearDown() override {
    WorldFixture::TearDown();
    GameSetting::Reset();
  }

  eng::Text* label_ = nullptr;
  TimeManager* timer_ = nullptr;
};

TEST_F(TimeManagerTest, NinetySecondsReadAsAClockThenCountDownInWholeSeconds) {
  timer_->SetTime(90);
  Frames(1);
  EXPECT_EQ(label_->text(), "01:30");  // the level is not running yet

  GameSetting::isGame = true;
  std::vector<std::string> shown;
  constexpr float kFrame = 0.07f;  // frames that do not add up to whole seconds
  // 1400 frames of 0.07 s are 98 s, enough for the 90 s count, so the limit only stops a timer
  // that never ends. The first step leaves 89.93 s, which is why the list starts at 89.
  for (int frame = 0; frame < 1400 && timer_->GetTime() > 0; ++frame) {
    Frames(1, kFrame);
    if (shown.empty() || shown.back() != label_->text()) shown.push_back(label_->text());
  }
  ASSERT_EQ(shown.size(), 90u);  // 89, 88 ... 1, 0
  for (int i = 0; i < 90; ++i) EXPECT_EQ(shown[static_cast<size_t>(i)], std::to_string(89 - i));
  // It ends when less than a second is left, not when the exact count reaches 0.
  EXPECT_GT(timer_->timer_count, 0.9f);
  EXPECT_LT(timer_->timer_count, 1.0f);
}

TEST_F(TimeManagerTest, NothingCountsWhilePausedOrWhileTheLevelIsNotRunning) {
  timer_->SetTime(30);
  GameSetting::isGame = true;
  Frames(6, 0.1f);
  const std::string before = label_->text();
  // Six frames of 0.1 s leave about 29.4 s, read as 29. The 50 frames run twice below would take
  // off 5 s each time if the clock were moving.
  EXPECT_EQ(timer_->GetTime(), 29);

  eng::Time::setTimeScale(0);
  Frames(50, 0.1f);
  EXPECT_EQ(label_->text(), before);
  eng::Time::setTimeScale(1);

  GameSetting::isGame = false;  // frozen, as under the revive window
  Frames(50, 0.1f);
  EXPECT_EQ(timer_->GetTime(), 29);
  EXPECT_EQ(label_->text(), before);
}

TEST_F(TimeManagerTest, WithoutATimeFromTheMapTheInitialMinuteStands) {
  Frames(1);
  EXPECT_EQ(timer_->GetTime(), 60);
  EXPECT_EQ(label_->text(), "01:00");
}

}  // namespace
}  // namespace wf
