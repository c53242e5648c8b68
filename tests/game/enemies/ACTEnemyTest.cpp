#include "game/enemies/ACTEnemy.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "EnemyFixture.h"
#include "engine/input/Input.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/SpriteRenderer.h"
#include "game/actors/AnimaParams.h"
#include "game/enemies/StandSpacing.h"

namespace wf::testing {
namespace {

class ACTEnemyTest : public EnemyFixture {};

TEST_F(ACTEnemyTest, ANewEnemyFadesInAndNeitherThinksNorTakesHitsUntilItsCoolDown) {
  ACTEnemy& enemy = Spawn("1001", {2, -1.25f, 0});
  EXPECT_FALSE(enemy.canControl);
  EXPECT_FALSE(enemy.CanDamage());
  Steps(1);  // first start: made clear, then fading in over 0.3 s
  EXPECT_LT(enemy.mSpriteRenderer->GetColor().a, 0.2f);
  enemy.TakeDamage(Hero().gameObject(), 50);
  EXPECT_EQ(enemy.hp, 100);
  Steps(20);  // 0.4 s: faded in, still cooling down
  EXPECT_FLOAT_EQ(enemy.mSpriteRenderer->GetColor().a, 1);
  EXPECT_FALSE(enemy.canControl);
  Steps(6);
  EXPECT_TRUE(enemy.canControl);
  EXPECT_TRUE(enemy.CanDamage());
  EXPECT_EQ(enemy.runTarget, Pos(Hero()));
}

TEST_F(ACTEnemyTest, CreationSpreadsReachAndPaceWithinTheirBounds) {
  std::set<float> reaches;
  for (int i = 0; i < 20; ++i) {
    ACTEnemy& enemy = Spawn("1001", {2, -1.25f, 0});
    EXPECT_GE(enemy.dis_atk, 1.0f - ACTEnemy::kReachSpread);
    EXPECT_LE(enemy.dis_atk, 1.0f + ACTEnemy::kReachSpread);
    EXPECT_GE(enemy.moveSpeed.x, 3.2f - ACTEnemy::kPaceSpread);
    EXPECT_LE(enemy.moveSpeed.x, 3.2f + ACTEnemy::kPaceSpread);
    reaches.insert(enemy.dis_atk);
  }
  EXPECT_GT(reaches.size(), 10u);
}

// The boss's mood by its health over a full health of 200 (angry below 50 %, anxious below
// 20 %), each case a fresh boss hit once.
TEST_F(ACTEnemyTest, BossMoodFollowsTheHealthRatioWithItsExactEdges) {
  struct Case {
    int hit;
    ACTBossState mood;
  };
  for (const Case& c : {Case{0, ACTBossState::Normal}, Case{99, ACTBossState::Normal},
                        Case{100, ACTBossState::Normal}, Case{101, ACTBossState::Angry},
                        Case{160, ACTBossState::Angry}, Case{161, ACTBossState::Anxious},
                        Case{199, ACTBossState::Anxious}}) {
    ACTEnemy& boss = Spawn("2001", {4, -1.25f, 0}, Row(2001, 200));
    boss.CostHP(c.hit);
    EXPECT_EQ(boss.bossState, c.mood) << "health " << boss.hp << " of 200";
    EXPECT_EQ(boss.isCalled, c.mood == ACTBossState::Anxious);
  }
}

TEST_F(ACTEnemyTest, AnAnxiousBossStartsItsSummonTimerOnceAndLogsEachNewMood) {
  ACTEnemy& boss = Spawn("2001", {4, -1.25f, 0}, Row(2001, 200));
  boss.CostHP(120);
  boss.CostHP(50);
  EXPECT_TRUE(boss.IsInvoking("CallEnemy"));
  boss.CostHP(5);
  boss.CostHP(5);
  EXPECT_TRUE(LogHas("boss.mood id=2001 state=Angry"));
  EXPECT_TRUE(LogHas("boss.mood id=2001 state=Anxious"));
  // Three more hits while anxious: still the one timer, one call a second after the first.
  int calls = 0;
  boss.RegisterMethod("CallEnemy", [&calls] { ++calls; });
  RunSeconds(1.02, kStep);
  EXPECT_EQ(calls, 1);
  RunSeconds(5, kStep);
  EXPECT_EQ(calls, 2);
}

TEST_F(ACTEnemyTest, AKillingBlowShowsItsFullValueLeavesZeroAndLaunchesTheEnemy) {
  ACTEnemy& enemy = Spawn("1001", {2, -1.25f, 0}, Row(1001, 10));
  CoolDown();
  enemy.TakeDamage(Hero().gameObject(), 30);
  EXPECT_EQ(NewestTip(), "-30");
  EXPECT_EQ(enemy.hp, 0);
  EXPECT_TRUE(enemy.isDead);
  EXPECT_TRUE(enemy.IsFlying());
  EXPECT_FLOAT_EQ(enemy.Body()->velocity().y, Actor::kBigHitLaunchSpeed);
  EXPECT_TRUE(Anim(enemy).GetTrigger(AnimaParams::bigDamage));
}

TEST_F(ACTEnemyTest, ADeadEnemyExplodesDropsItsCoinsAndLeavesWhenItsFlightEnds) {
  ACTEnemy& enemy = Spawn("1001", {2, -1.25f, 0}, Row(1001, 10, 10, 1, 7));
  eng::ObjectRef object = &enemy.gameObject();
  CoolDown();
  enemy.CostHP(10);
  for (int i = 0; i < 200 && object; ++i) Steps(1);
  EXPECT_FALSE(object);
  EXPECT_TRUE(LogHas("enemy.dead id=1001 coins=7"));
  EXPECT_NE(eng::GameObject::Find("dead_explosion"), nullptr);
  Steps(40);
  EXPECT_EQ(eng::GameObject::Find("dead_explosion"), nullptr);  // the smoke clears itself
}

TEST_F(ACTEnemyTest, ABossDropsFiveEqualSharesAndASoldierOneCoinOfItsFullValue) {
  const eng::Vec3 at{5, -1.25f, 0};
  std::vector<ACTEnemy::CoinDrop> boss = ACTEnemy::CoinDrops(ACTEnemyType::Boss, 12, at);
  ASSERT_EQ(boss.size(), 5u);
  for (const ACTEnemy::CoinDrop& coin : boss) {
    EXPECT_EQ(coin.value, 2);
    EXPECT_LE(std::abs(coin.pos.x - at.x), 1.0f);
    EXPECT_LE(std::abs(coin.pos.y - at.y), 0.5f);
  }
  std::set<float> offsets;
  for (int i = 0; i < 60; ++i) {
    std::vector<ACTEnemy::CoinDrop> soldier =
        ACTEnemy::CoinDrops(ACTEnemyType::Enemy_Middle, 12, at);
    ASSERT_EQ(soldier.size(), 1u);
    EXPECT_EQ(soldier[0].value, 12);
    EXPECT_FLOAT_EQ(soldier[0].pos.y, at.y);
    offsets.insert(soldier[0].pos.x - at.x);
  }
  EXPECT_EQ(offsets, (std::set<float>{-1, 0, 1}));
}

// The camera's right limit stops the view short of the strip's end (x 17 + half a view
// against 29.86): roaming points end where the view does, less the inset.
TEST_F(ACTEnemyTest, RoamingPointsStayInTheCamerasReachAndInTheGroundBand) {
  ACTEnemy& enemy = Spawn("1001", {2, -1.25f, 0});
  const float end = enemy.RightReach();
  EXPECT_LT(end, Strip().mapEndPos.x);
  EXPECT_FLOAT_EQ(end, Camera().rightPoint.x + Camera().currentPosRightPointX() -
                           Camera().currentPos().x - ACTEnemy::kViewEdgeInset);
  const float start = Strip().mapStartPos.x - ACTEnemy::kRoamEdgeSlack;
  EXPECT_FLOAT_EQ(enemy.GetRandTarget({end + 10, -1.25f, 0}, {1, 0, 0}).x, end);
  EXPECT_FLOAT_EQ(enemy.GetRandTarget({start - 10, -1.25f, 0}, {1, 0, 0}).x, start);
  EXPECT_FLOAT_EQ(enemy.GetRandTarget({5, -4, 0}, {0, 0.5f, 0}).y, GameSetting::BottomPosY);
  EXPECT_FLOAT_EQ(enemy.GetRandTarget({5, 1, 0}, {0, 0.5f, 0}).y, GameSetting::UpPosY);
  for (int i = 0; i < 50; ++i) {
    eng::Vec3 p = enemy.GetRandTarget({5, -1.25f, 0}, ACTEnemy::kRoamRange);
    EXPECT_LE(std::abs(p.x - 5), 3.0f);
    EXPECT_GE(p.y, GameSetting::BottomPosY);
    EXPECT_LE(p.y, GameSetting::UpPosY);
  }
}

// A blow that throws an enemy past the view's right edge at the camera's right limit leaves it
// at that edge, where the hero can see it and reach it; a challenge boss still walks off.
TEST_F(ACTEnemyTest, AnEnemyBeyondTheCamerasReachIsHeldAtItsEdge) {
  ACTEnemy& soldier = Spawn("1001", {2, -1.25f, 0});
  ACTEnemy& boss = Spawn("2001", {3, -1.5f, 0});
  ACTEnemy& challenger = Spawn("Challenge2001", {4, -1.5f, 0});
  const float reach = soldier.RightReach();
  for (ACTEnemy* enemy : {&soldier, &boss, &challenger})
    enemy->transform().setPosition({reach + 5, enemy->transform().position().y, 0});
  Steps(1);
  EXPECT_FLOAT_EQ(Pos(soldier).x, reach);
  EXPECT_FLOAT_EQ(Pos(boss).x, reach);
  EXPECT_FLOAT_EQ(Pos(boss).y, -1.5f);
  EXPECT_GT(Pos(challenger).x, reach);
}

// With the hero in reach and in lane, a soldier with no pause between thoughts chooses an
// attack on every frame; with a second's pause, once a second.
TEST_F(ACTEnemyTest, ThinkTimeSetsTheSoldiersPaceOfChoosingAttacks) {
  for (float thinkTime : {0.0f, 1.0f}) {
    SCOPED_TRACE(thinkTime);
    ACTEnemy& enemy =
        Spawn("1001", Pos(Hero()) + eng::Vec3{0.3f, 0, 0}, Row(1001, 100, 10, thinkTime));
    CoolDown();
    int choices = 0;
    for (int i = 0; i < 50; ++i) {
      const double before = enemy.aiThankLastTime;
      Steps(1);
      if (enemy.aiThankLastTime != before) ++choices;
    }
    EXPECT_EQ(choices, thinkTime == 0 ? 50 : 1);
    EXPECT_EQ(enemy.driction, ActorDriction::Left);  // turned to the hero to attack
    eng::World::Instance().Destroy(enemy.gameObject());
    Steps(1);
  }
}

// The AI clears its choice on every frame it does not think; the attack still plays its clip
// through to the hit frame.
TEST_F(ACTEnemyTest, ASoldiersAttackPlaysToItsHitFrameAndLands) {
  ACTEnemy& enemy = Spawn("1001", Pos(Hero()) + eng::Vec3{0.3f, 0, 0}, Row(1001, 100, 6, 1.5f));
  CoolDown();
  for (int i = 0; i < 100 && Hero().normalHits == 0; ++i) Steps(1);
  EXPECT_EQ(Hero().normalHits, 1);
  EXPECT_EQ(Hero().lastValue, 6);
  EXPECT_EQ(Anim(enemy).GetInteger("atk"), 0);
}

// Two soldiers that stop on one spot beside the hero would be drawn as one: the one listed
// later steps across the hero's lane, still within reach, and the first keeps its place.
TEST_F(ACTEnemyTest, ASoldierStandingOnAnotherStepsAcrossTheHerosLane) {
  const eng::Vec3 hero = Pos(Hero());
  const eng::Vec3 spot = hero + eng::Vec3{0.5f, 0.2f, 0};
  const eng::Vec3 beside = spot + eng::Vec3{0.1f, 0, 0};
  ACTEnemy& first = Spawn("1001", spot, Row(1001, 100, 10, 100));  // too slow to attack here
  ACTEnemy& second = Spawn("1001", beside, Row(1001, 100, 10, 100));
  Registry().AddCharacter(first.gameObject());
  Registry().AddCharacter(second.gameObject());
  CoolDown();
  Steps(60);
  EXPECT_EQ(Pos(first), spot);
  EXPECT_FLOAT_EQ(Pos(second).x, beside.x);
  EXPECT_LT(Pos(second).y, hero.y);
  EXPECT_LT(hero.y - Pos(second).y, second.dis_atk_y);
  EXPECT_FALSE(StandSpacing::OnOneSpot(Pos(first).xy(), Pos(second).xy()));
  EXPECT_EQ(Anim(second).GetCurrentStateName(), "idle");  // there, it stands again
}

TEST_F(ACTEnemyTest, WithTheGameSwitchOffAnEnemyIdlesInPlace) {
  ACTEnemy& enemy = Spawn("1001", {3, -1.25f, 0}, Row(1001, 100, 10, 0));
  CoolDown();
  GameSetting::isGame = false;
  const eng::Vec3 at = Pos(enemy);
  Steps(60);
  EXPECT_EQ(Pos(enemy), at);
  EXPECT_EQ(Anim(enemy).GetCurrentStateName(), "idle");
}

TEST_F(ACTEnemyTest, ABossWalksAtTheHeroAndAttacksOnceInReach) {
  ACTEnemy& boss = Spawn("2001", {3, -1.25f, 0}, Row(2001, 500, 10, 0.5f));
  CoolDown();
  const float start = Pos(boss).x;
  Steps(20);
  EXPECT_LT(Pos(boss).x, start);
  EXPECT_EQ(boss.driction, ActorDriction::Left);
  int blows = 0;
  for (int i = 0; i < 400 && blows == 0; ++i) {
    Steps(1);
    blows = Hero().normalHits + Hero().bigHits;
  }
  EXPECT_GT(blows, 0);
  EXPECT_LE(std::abs(Pos(boss).x - Pos(Hero()).x), boss.dis_atk);
}

// A strong blow knocks a boss into the air one time in five; the others slide it back.
TEST_F(ACTEnemyTest, ABossIsKnockedUpByAboutOneStrongBlowInFive) {
  ACTEnemy& boss = Spawn("2002", {3, -1.25f, 0}, Row(2002, 100000));
  CoolDown();
  GameSetting::isGame = false;  // it stands still between the blows
  int flights = 0;
  const int trials = 400;
  for (int i = 0; i < trials; ++i) {
    boss.TakeBigDamage(Hero().gameObject(), 1);
    if (boss.IsFlying()) ++flights;
    for (int s = 0; s < 300 && (boss.IsFlying() || !boss.CanDamage()); ++s) Steps(1);
    Steps(2);
  }
  EXPECT_GT(flights, trials / 5 - 30);
  EXPECT_LT(flights, trials / 5 + 30);
  EXPECT_EQ(boss.hp, 100000 - trials);
}

TEST_F(ACTEnemyTest, AnEnemyThatGetsUpAliveBlinksGreyThenKeepsItsColour) {
  ACTEnemy& enemy = Spawn("1003", {3, -1.25f, 0}, Row(1003, 100));
  CoolDown();
  const eng::Color colour = enemy.mSpriteRenderer->GetColor();
  enemy.TakeBigDamage(Hero().gameObject(), 5);
  for (int i = 0; i < 200 && !enemy.isEndure; ++i) Steps(1);
  EXPECT_TRUE(enemy.isEndure);
  Steps(110);
  EXPECT_FALSE(enemy.isEndure);
  EXPECT_EQ(enemy.mSpriteRenderer->GetColor(), colour);
}

// The boss's death: the scenery goes black and time slows down at the top of its flight.
TEST_F(ACTEnemyTest, ABossDeathDarkensTheSceneryAndSlowsTimeAtTheTopOfItsFlight) {
  Strip().mapPrefab = "Prefabs/Scenes/Map/MapSegment";
  Strip().mapSprites = {"Sprites/Maps/map0"};
  Strip().CreateMap(0);
  eng::SpriteRenderer& segment =
      Strip().transform().GetChild(0).gameObject().RequireComponent<eng::SpriteRenderer>();
  ACTEnemy& boss = Spawn("2004", {3, -1.25f, 0}, Row(2004, 50));
  CoolDown();
  boss.CostHP(50);
  ASSERT_TRUE(boss.isDead);
  int steps = 0;
  while (eng::Time::timeScale() == 1 && steps < 60) {
    Steps(1);
    ++steps;
  }
  EXPECT_FLOAT_EQ(eng::Time::timeScale(), ACTEnemy::kSlowMotionSpeed);
  EXPECT_EQ(segment.GetColor(), eng::Color::Black());
  EXPECT_EQ(boss.FallCount(), 0);
  RunSeconds(1.2, kStep);  // 0.2 s of game time at a fifth of the pace
  EXPECT_FLOAT_EQ(eng::Time::timeScale(), 1);
  EXPECT_EQ(segment.GetColor(), eng::Color::Black());
  RunSeconds(2.0, kStep);
  EXPECT_EQ(segment.GetColor(), eng::Color::White());
}

// A boss on its way to the hero keeps the cast the test key asked for.
TEST_F(ACTEnemyTest, TheKeypadOneMakesAnEnemyCast) {
  ACTEnemy& boss = Spawn("2003", {4, -1.25f, 0});
  CoolDown();
  eng::Input::BeginFrame();
  eng::Input::KeyEvent(SDL_SCANCODE_KP_1, true);
  world().Tick(kStep);
  EXPECT_EQ(Anim(boss).GetCurrentStateName(), "skill1");
}

}  // namespace
}  // namespace wf::testing
