/*
 * Checks how the hero's HP and MP change and what follows from it: tips, bars, listeners and the
 * death flight. A hit goes through CostHP, which takes off the share that defence blocks, stops at
 * zero and, at zero, kills the hero and launches him. Texts and listeners are checked right after
 * the call, while bar fills, flight and animator states need frames to pass. Most tests set
 * defence to 0 first, so that the damage asked for is the damage taken.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "HeroFixture.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/ui/Image.h"
#include "game/common/HeroInfo.h"
#include "game/level/HeroInfoManager2D.h"
#include "game/level/Tips.h"

namespace wf::testing {
namespace {

class HeroStatsTest : public HeroFixture {
 protected:
  // The base set-up must come first, because it writes the enemy list that the level then loads.
  // If an assertion in StartLevel fails here, googletest skips the test body, so the tests can use
  // the hero without checking for him.
  void SetUp() override {
    HeroFixture::SetUp();
    StartLevel();
  }
  // Valid only while the bars exist; the test that destroys them asks Instance() directly.
  UIHeroBarManager& Bars() { return *UIHeroBarManager::Instance(); }
  // This is the record CostHP reads its defence from, so a value written here applies to the next
  // hit.
  HeroInfo& Info() { return *Data().heroInfo; }
  // Call it only after a tip has appeared: unlike NewestTip, it does not check for an empty
  // parent.
  static eng::Color NewestTipColor() {
    eng::GameObject& tip =
        eng::GameObject::Require("Canvas/UI").transform().GetChild(0).gameObject();
    return tip.RequireComponent<eng::Text>().GetColor();
  }
};

TEST_F(HeroStatsTest, TheStatsStartFullFromTheSharedRecord) {
  // Compares the pointers and not the values: the hero must work on the manager's own record, not
  // on an equal copy.
  EXPECT_EQ(Data().heroInfo, HeroInfoManager2D::Instance()->GetHeroInfo());
  EXPECT_EQ(Data().GetHP(), 200);
  EXPECT_EQ(Data().GetMP(), 100);
  EXPECT_EQ(Info().startHp, 200);
  EXPECT_EQ(Info().startMp, 100);
  EXPECT_EQ(Data().atkPoint, 10);
  EXPECT_EQ(Bars().hp_text->text(), "200/200");
  EXPECT_EQ(Bars().mp_text->text(), "100/100");
}

// The loss is the hit less the blocked points, with fractions of a blocked point dropped. At
// defence 50 a hit of 3 blocks 1.5, which counts as 1, so 2 are lost. When nothing is lost the tip
// reads "Miss" instead of a number.
TEST_F(HeroStatsTest, DefenceAbsorbsItsShareOfEveryHitExactly) {
  struct Case {
    int defend;
    int hit;
    int lost;
    const char* tip;
  };
  const std::vector<Case> cases = {
      {10, 10, 9, "-9"},     // 10 % of 10 blocks 1
      {30, 100, 70, "-70"},  // 30 % of 100 blocks 30
      {5, 19, 19, "-19"},    // 0.95 blocked points are none
      {5, 20, 19, "-19"},   {50, 3, 2, "-2"},    {0, 0, 0, "Miss"},
      {50, 1, 1, "-1"},     {100, 7, 0, "Miss"},  // everything blocked
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.hit << " at defence " << c.defend);
    // Refills HP to 200, so each case is measured from the same start and losses do not add up to
    // a death.
    Data().Relive();
    Info().defend = c.defend;
    Data().CostHP(c.hit);
    EXPECT_EQ(Data().GetHP(), 200 - c.lost);
    EXPECT_EQ(NewestTip(), c.tip);
    EXPECT_FALSE(Hero().isDead);
  }
}

// The share is value times defend over 100, cut towards zero: 99 at 50 gives 49.5 and so 49. The
// case of 2000000000 at 50 has a product of 100000000000, too large for a 32-bit int, so the
// calculation must not overflow on the way to its result.
TEST_F(HeroStatsTest, TheBlockedPointsAreTheTruncatedExactShare) {
  struct Case {
    int value;
    int defend;
    int blocked;
  };
  for (const Case& c : {Case{10, 10, 1}, Case{100, 30, 30}, Case{99, 50, 49}, Case{1, 99, 0},
                        Case{2000000000, 50, 1000000000}, Case{-10, 30, -3}}) {
    EXPECT_EQ(ACTHeroData::BlockedPoints(c.value, c.defend), c.blocked)
        << c.value << " at " << c.defend;
  }
}

TEST_F(HeroStatsTest, AKillingHitLeavesExactlyZeroAndEveryHitAtZeroKillsAgain) {
  Info().defend = 0;
  Data().CostHP(150);
  EXPECT_FALSE(Hero().isDead);
  // Only 50 HP are left, so this would come to -30 without the stop at zero.
  Data().CostHP(80);
  EXPECT_EQ(Data().hp(), 0);
  EXPECT_TRUE(Hero().isDead);
  EXPECT_EQ(Bars().hp_text->text(), "0/200");
  Steps(10);  // the death flight climbs and slows down
  float climbing = Hero().rigidbody()->velocity().y;
  EXPECT_LT(climbing, Actor::kBigHitLaunchSpeed);
  Data().CostHP(5);  // hit again in the air: dies again, which relaunches the flight
  EXPECT_EQ(Data().hp(), 0);
  // Compared before another frame runs, since gravity would already have slowed the new launch.
  EXPECT_FLOAT_EQ(Hero().rigidbody()->velocity().y, Actor::kBigHitLaunchSpeed);
}

// A normal blow that kills also flinches the hero in the same frame; the death flight still
// plays through to the body lying dead.
TEST_F(HeroStatsTest, AKillingNormalBlowLaysTheHeroDownDead) {
  Info().defend = 0;
  eng::GameObject& attacker = eng::GameObject::Create("attacker");
  attacker.transform().setPosition(HeroPos() + eng::Vec3{1, 0, 0});
  Steps(1);
  Hero().TakeDamage(attacker, 500);
  ASSERT_TRUE(Hero().isDead);
  // The frame limit keeps the test from hanging if the flight never ends; the 30 frames after it
  // let the animator settle.
  for (int i = 0; i < 200 && Hero().IsFlying(); ++i) Steps(1);
  Steps(30);
  EXPECT_EQ(HeroState(), "dead");
}

TEST_F(HeroStatsTest, TheDeathFlightSlowsTimeDownAtTheTopOfItsFirstArc) {
  Info().defend = 0;
  Data().CostHP(500);
  ASSERT_TRUE(Hero().isDead);
  int steps = 0;
  // Steps until the time scale first changes, so the checks below see the frame in which slow
  // motion began. A fall count of 0 means the hero has not touched down yet.
  while (eng::Time::timeScale() == 1 && steps < 60) {
    Steps(1);
    ++steps;
  }
  EXPECT_FLOAT_EQ(eng::Time::timeScale(), ACTHero::kSlowMotionSpeed);
  EXPECT_EQ(Hero().FallCount(), 0);
  EXPECT_LT(Hero().rigidbody()->velocity().y, 0);  // just over the top
}

TEST_F(HeroStatsTest, ABigHitThatKillsPushesOnceAndLaunchesTwiceFromTheSameFloor) {
  Info().defend = 0;
  PutHero({4, -1.25f, 0});
  eng::GameObject& attacker = eng::GameObject::Create("attacker");
  attacker.transform().setPosition({5, -1.25f, 0});
  Steps(1);
  Hero().TakeBigDamage(attacker, 500);
  // The base knock-back first (faces the attacker, pushed back once), then the death launch,
  // which keeps the flight's floor and only resets the upward speed.
  EXPECT_EQ(Data().hp(), 0);
  EXPECT_TRUE(Hero().isDead);
  EXPECT_EQ(Hero().driction, ActorDriction::Right);
  // One push away from the attacker at x = 5. A second push from the death would double the
  // distance.
  EXPECT_NEAR(HeroPos().x, 4 - Actor::kBigHitPush, 1e-5f);
  EXPECT_TRUE(Hero().IsFlying());
  EXPECT_FLOAT_EQ(Hero().FlightFloor().y, -1.25f);
  EXPECT_FLOAT_EQ(Hero().rigidbody()->velocity().y, Actor::kBigHitLaunchSpeed);
  EXPECT_FALSE(GameSetting::isGame);  // the level controller heard of the death
}

TEST_F(HeroStatsTest, HealingStopsAtTheMaximumWhileTheTipShowsTheAmountAsked) {
  Info().defend = 0;
  Data().CostHP(50);
  Data().AddHP(100);
  EXPECT_EQ(Data().GetHP(), 200);
  EXPECT_EQ(NewestTip(), "+100");
  // Taken now, because the next tip becomes the newest and hides this one.
  const eng::Color healthInk = NewestTipColor();
  Data().CostMP(30);
  std::vector<int> heard;
  // Subscribed after the cost of 30, so the drop to 70 is not heard. What follows is 70 + 80
  // capped at 100, then 100 - 130 stopped at 0.
  eng::Subscription heardMP = Data().AddChanageMPHandle([&](int mp) { heard.push_back(mp); });
  Data().AddMP(80);
  EXPECT_EQ(Data().GetMP(), 100);
  EXPECT_EQ(NewestTip(), "+80");
  // A mana gain reads as mana, in the MP bar's blue; a health gain keeps its own colour.
  EXPECT_EQ(NewestTipColor(), Tips::kManaGainColor);
  EXPECT_NE(healthInk, Tips::kManaGainColor);
  Data().CostMP(130);
  EXPECT_EQ(Data().GetMP(), 0);
  EXPECT_EQ(heard, (std::vector<int>{100, 0}));
  // The callback writes to a local vector by reference, so it must be removed before the test
  // returns.
  ACTHeroData::RemoveChanageMPHandle(heardMP);
  EXPECT_TRUE(Data().canSkill(0));
  EXPECT_FALSE(Data().canSkill(1));
}

TEST_F(HeroStatsTest, TheBarsShowCurrentOverMaximumAndFillAfterADelay) {
  std::vector<std::string> relayed;
  eng::Subscription relay = HeroInfoManager2D::Instance()->AddChangeBarInfo(
      [&](const std::string& hp, const std::string& mp) { relayed.push_back(hp + " " + mp); });
  Info().defend = 0;
  Data().CostHP(50);
  EXPECT_EQ(Bars().hp_text->text(), "150/200");
  ASSERT_FALSE(relayed.empty());
  EXPECT_EQ(relayed.back(), "150/200 100/100");
  // The text has changed already but the fill has not. After 70 more frames, 1.4 s, it has reached
  // 150/200 = 0.75.
  Steps(5);  // 0.1 s: the fill waits 0.2 s before it moves
  EXPECT_FLOAT_EQ(Bars().hp_bar->GetFillAmount(), 1);
  Steps(70);
  EXPECT_FLOAT_EQ(Bars().hp_bar->GetFillAmount(), 0.75f);
  Data().CostMP(25);
  EXPECT_EQ(Bars().mp_text->text(), "75/100");
  Steps(70);
  EXPECT_FLOAT_EQ(Bars().mp_bar->GetFillAmount(), 0.75f);
  HeroInfoManager2D::RemoveChangeBarInfo(relay);
}

// Raising hp by 10 moves the maximum to 210 while the wounded hero stays at 150, so buying points
// does not heal. Only Relive fills up to the new maximum.
TEST_F(HeroStatsTest, BoughtPointsRaiseTheMaximaAndKeepTheCurrentValues) {
  Info().defend = 0;
  Data().CostHP(50);
  auto info = Data().heroInfo;
  info->hp += 10;
  Data().SetStartInfo(info, false);
  EXPECT_EQ(Data().GetHP(), 150);
  EXPECT_EQ(Info().startHp, 210);
  EXPECT_EQ(Bars().hp_text->text(), "150/210");
  Data().Relive();
  EXPECT_EQ(Data().GetHP(), 210);
}

// The extra depth is added to the current value, 0.8 + 0.5 = 1.3, and the reset brings 0.8 back.
// The forward reach stays at 2.5 because 0 was added to it.
TEST_F(HeroStatsTest, TheReachWidensForOneBlowAndComesBack) {
  Data().PlusAtkDis(0, 0.5f);
  EXPECT_FLOAT_EQ(Data().dis_atk_min_y, 1.3f);
  EXPECT_FLOAT_EQ(Data().dis_atk_min, 2.5f);
  Data().ResetAtkDis();
  EXPECT_FLOAT_EQ(Data().dis_atk_min_y, 0.8f);
  EXPECT_EQ(Data().m_Pivot(), HeroPos() + eng::Vec3(0, 0.2f, 0));
}

TEST_F(HeroStatsTest, TestKeyOneKnocksTheHeroUpWithAMissOverIt) {
  Steps(2);
  Tap(SDL_SCANCODE_1);
  EXPECT_EQ(NewestTip(), "Miss");
  EXPECT_EQ(Data().GetHP(), 200);
  EXPECT_TRUE(Hero().IsFlying());
  // The flight begins within the key's own frame, but the animator state is checked one frame
  // later.
  Steps(1);
  EXPECT_EQ(HeroState(), "fly");
  Steps(100);  // the arc, the bounce and the get-up
  EXPECT_FALSE(Hero().IsFlying());
  Steps(40);
  EXPECT_EQ(HeroState(), "idle");
  EXPECT_FALSE(LogHas("fault"));
}

TEST_F(HeroStatsTest, WithoutTheBarsHitsStillCostAndKill) {
  // The bars are gone only after a frame has run. The assertion below then makes sure the hits
  // really happen without them: 200 - 120 leaves 80, and the second 120 kills.
  eng::World::Instance().Destroy(Bars().gameObject());
  Steps(1);
  ASSERT_EQ(UIHeroBarManager::Instance(), nullptr);
  Info().defend = 0;
  Data().CostHP(120);
  EXPECT_EQ(Data().GetHP(), 80);
  Data().CostHP(120);
  EXPECT_TRUE(Hero().isDead);
}

}  // namespace
}  // namespace wf::testing
