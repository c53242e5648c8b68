/*
 * Checks the hit counter against game time: how long a chain survives between hits, what the
 * counter displays, and how the longest chain is kept. Every test starts with a counter made from
 * its template and already run for one frame. Hits are then added directly, and running frames
 * between them moves the clock, so the gaps between hits decide the results.
 */
#include "game/ui/UICombo.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Prefabs.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/ui/Text.h"
#include "support/WorldFixture.h"

namespace wf {
namespace {

class UIComboTest : public test::WorldFixture {
 protected:
  void SetUp() override {
    WorldFixture::SetUp();
    combo_ = eng::Prefabs::Instantiate(UICombo::kTemplate).GetComponentInChildren<UICombo>();
    Frames(1);
  }
  UICombo& Combo() { return *combo_; }
  void Hits(int count) {
    for (int i = 0; i < count; ++i) Combo().AddCombo();
  }
  // Game seconds in frames of a tenth of a second.
  void Wait(float seconds) { Frames(static_cast<int>(seconds * 10 + 0.5f), 0.1f); }
  float Scale() { return Combo().transform().localScale().x; }
  std::string Shown() { return Combo()._countText->text(); }

 private:
  UICombo* combo_ = nullptr;
};

TEST_F(UIComboTest, HitsWithinThreeSecondsKeepOneChainAndALongerGapStartsOver) {
  EXPECT_EQ(Scale(), 0) << "nothing shows before the first hit";
  Hits(1);
  // 2.9 * 10 + 0.5 truncates to 29 frames of 0.1 s, just inside the three-second window.
  Wait(2.9f);
  Hits(1);
  EXPECT_EQ(Combo().GetCombo(), 2);
  EXPECT_EQ(Shown(), "2");
  Wait(0.5f);
  EXPECT_NEAR(Scale(), 1, 1e-3f) << "the counter popped up";
  // Together with the 0.5 s above this makes 3.1 s since the second hit, so the chain has run out.
  Wait(2.6f);
  EXPECT_EQ(Combo().GetCombo(), 0);
  EXPECT_FALSE(Combo().isHit);
  Wait(0.5f);
  EXPECT_NEAR(Scale(), 0, 1e-3f) << "the counter shrank away";
  Hits(1);
  EXPECT_EQ(Combo().GetCombo(), 1);
  EXPECT_EQ(Shown(), "1");
}

TEST_F(UIComboTest, TheLongestChainIsKeptAndARunningChainCountsWhenItIsLonger) {
  Hits(10);
  Wait(3.2f);
  Hits(4);
  EXPECT_EQ(Combo().GetCombo(), 4);
  EXPECT_EQ(Combo().GetMaxCombo(), 10);
  Hits(8);  // still the same chain: 12 now
  EXPECT_EQ(Combo().GetMaxCombo(), 12);
  EXPECT_EQ(Combo().maxCombo, 12) << "the running chain is kept as the longest";
}

TEST_F(UIComboTest, SlowMotionStretchesTheChainsWindow) {
  Hits(3);
  eng::Time::setTimeScale(0.2f);
  // RunSeconds measures unscaled time; at full speed these five seconds would end the chain.
  RunSeconds(5);  // a single second of game time
  eng::Time::setTimeScale(1);
  Hits(1);
  EXPECT_EQ(Combo().GetCombo(), 4);
}

}  // namespace
}  // namespace wf
