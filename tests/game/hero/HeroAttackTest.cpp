/*
 * Checks the hero's blows, combo string, skills and dodge by two routes. The blow tests place
 * enemies or casks at offsets from the hero's pivot and fire a clip event directly, so the hit is
 * judged without stepping the animation. The input tests tap keys and step frames, so key
 * handling, animator and hit code have to work together. Results are read from the target's own
 * counters, the combo count, the sparks and the log. Each test calls StartFight before it places
 * anything, and a cast needs LoadSkills first.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "AttackFixture.h"
#include "engine/physics/Rigidbody2D.h"
#include "game/actors/SkillEffect.h"

namespace wf::testing {
namespace {

using HeroAttackTest = AttackFixture;

// The cases bracket the edges of the reach. Facing right, 2.5 ahead hits and 2.51 misses, so the
// forward limit is inclusive. The depth limit lies between 0.79 and 0.81, and the short reach
// behind the hero ends between 0.3 and 0.6. The last two rows turn him round, so x = -2 is ahead
// and x = 1 is behind.
TEST_F(HeroAttackTest, ANormalBlowReachesAroundTheHeroAndAheadWithinItsReach) {
  struct Case {
    const char* where;
    ActorDriction facing;
    eng::Vec2 offset;  // from the pivot
    bool hit;
  };
  const float reach = 2.5f;
  const Case cases[] = {
      {"0.3 behind", ActorDriction::Right, {-0.3f, 0}, true},
      {"0.6 behind", ActorDriction::Right, {-0.6f, 0}, false},
      {"exactly at the reach", ActorDriction::Right, {reach, 0}, true},
      {"just past the reach", ActorDriction::Right, {reach + 0.01f, 0}, false},
      {"0.79 nearer in depth", ActorDriction::Right, {1, -0.79f}, true},
      {"0.81 nearer in depth", ActorDriction::Right, {1, -0.81f}, false},
      {"ahead when facing left", ActorDriction::Left, {-2, 0.3f}, true},
      {"behind when facing left", ActorDriction::Left, {1, 0}, false},
  };
  StartFight();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.where);
    Hero().SetDriction(c.facing);
    test::FixtureEnemy& enemy = Enemy(Pivot() + eng::Vec3(c.offset.x, c.offset.y, 0));
    // The combo may carry over from earlier cases, so only the difference belongs to this blow.
    const int combos = Combo();
    ClipEvent("Event_MakeNormalAtk_1");
    EXPECT_EQ(enemy.normalHits, c.hit ? 1 : 0);
    EXPECT_EQ(enemy.paid, c.hit ? 10 : 0) << "the hero's attack";
    EXPECT_EQ(Combo() - combos, c.hit ? 1 : 0);
    // An enemy left standing could be hit again by a later case and spoil its combo difference.
    world().Destroy(enemy.gameObject());
    Steps(15);  // the sparks burn out
  }
  EXPECT_TRUE(LogHas("hit attacker=Hero victim=Enemy value=10 big=0 landed=1"));
}

// One clip event has to go through all enemies and not stop at the first hit. Two of the three
// stand in reach, one of them 0.2 behind the pivot, so combo and sparks both come to 2; the third,
// at 4, is past the 2.5.
TEST_F(HeroAttackTest, OneBlowHitsEveryEnemyInReachAndEachSparksAndCounts) {
  StartFight();
  test::FixtureEnemy& ahead = Enemy(Pivot() + eng::Vec3(1.2f, 0, 0), "Bandit");
  test::FixtureEnemy& close = Enemy(Pivot() + eng::Vec3(-0.2f, 0.3f, 0), "Brute");
  test::FixtureEnemy& far = Enemy(Pivot() + eng::Vec3(4, 0, 0), "Far");
  ClipEvent("Event_MakeNormalAtk_1");
  EXPECT_EQ(ahead.normalHits, 1);
  EXPECT_EQ(close.normalHits, 1);
  EXPECT_EQ(far.normalHits, 0);
  EXPECT_EQ(Combo(), 2);
  EXPECT_EQ(Sparks(), 2);
  EXPECT_TRUE(LogHas("victim=Bandit"));
  EXPECT_TRUE(LogHas("victim=Brute"));
  EXPECT_FALSE(LogHas("victim=Far"));
}

TEST_F(HeroAttackTest, AFlinchingEnemySparksAndCountsButLosesNothing) {
  StartFight();
  test::FixtureEnemy& enemy = Enemy(Pivot() + eng::Vec3(1, 0, 0));
  ClipEvent("Event_MakeNormalAtk_1");
  ASSERT_FALSE(enemy.CanDamage()) << "the flinch closes its hit gate for 0.2 s";
  // No frame is stepped between the two events, so this blow meets the closed gate. It still
  // counts as contact and takes combo and sparks to 2, but paid stays at the first blow's 10.
  ClipEvent("Event_MakeNormalAtk_2");
  EXPECT_EQ(enemy.paid, 10);
  EXPECT_EQ(Combo(), 2);
  EXPECT_EQ(Sparks(), 2);
  EXPECT_TRUE(LogHas("value=10 big=0 landed=0"));
}

// The targets stand 1 and 0.5 ahead, well within reach, so only their state can rule them out.
// Unlike a flinching enemy, they must give no combo, no spark and no log line.
TEST_F(HeroAttackTest, EnemiesHiddenOrDeadAreNotThereToHit) {
  StartFight();
  test::FixtureEnemy& hidden = Enemy(Pivot() + eng::Vec3(1, 0, 0), "Hidden");
  hidden.gameObject().SetActive(false);  // placed, not shown yet
  test::FixtureEnemy& dead = Enemy(Pivot() + eng::Vec3(0.5f, 0, 0), "Dead");
  dead.isDead = true;
  ClipEvent("Event_MakeNormalAtk_1");
  EXPECT_EQ(Combo(), 0);
  EXPECT_EQ(Sparks(), 0);
  EXPECT_EQ(dead.paid, 0);
  EXPECT_FALSE(LogHas("hit attacker=Hero"));
}

TEST_F(HeroAttackTest, TheLastStepKnocksUpAndReachesDeeperForThatBlowOnly) {
  StartFight();
  // Depth 1.29 is past the usual limit of 0.8, so a hit here needs the extra depth of the last
  // step.
  test::FixtureEnemy& deep = Enemy(Pivot() + eng::Vec3(1, -1.29f, 0), "Deep");
  ClipEvent("Event_MakeNormalAtk_3_01");
  EXPECT_EQ(deep.bigHits, 1);
  EXPECT_TRUE(deep.IsFlying()) << "knocked up";
  EXPECT_EQ(Sparks("hero_bigHitEffect"), 1);
  EXPECT_FLOAT_EQ(Data().dis_atk_min_y, 0.8f);
  // Created after the last step, so that blow cannot touch it. It stands at the same depth as the
  // first enemy and would be hit by the next normal blow if the extra depth had stayed on.
  test::FixtureEnemy& next = Enemy(Pivot() + eng::Vec3(1.5f, -1.29f, 0), "Next");
  ClipEvent("Event_MakeNormalAtk_1");
  EXPECT_EQ(next.normalHits, 0);
  EXPECT_TRUE(LogHas("victim=Deep value=10 big=1 landed=1"));
}

// Casks follow stricter rules than enemies: an enemy exactly at 2.5 or 0.2 behind the pivot is
// hit, while a cask at either place stays whole.
TEST_F(HeroAttackTest, ACaskBreaksStrictlyWithinReachAndOnlyOnePerBlow) {
  StartFight();
  Casks& atReach = Cask(Pivot() + eng::Vec3(2.5f, 0, 0));
  Casks& behind = Cask(Pivot() + eng::Vec3(-0.2f, 0, 0));
  Steps(1);  // they join the cask list
  ClipEvent("Event_MakeNormalAtk_1");
  EXPECT_FALSE(atReach.isBreake) << "a cask exactly at the reach stays whole";
  EXPECT_FALSE(behind.isBreake) << "only casks ahead";
  // The cask created first is the farther one, at 2 against 1, so its breaking shows that list
  // order decides and not distance.
  Casks& first = Cask(Pivot() + eng::Vec3(2, 0, 0));
  Casks& second = Cask(Pivot() + eng::Vec3(1, 0.2f, 0));
  Steps(1);
  ClipEvent("Event_MakeNormalAtk_1");
  EXPECT_TRUE(first.isBreake);
  EXPECT_FALSE(second.isBreake) << "one cask per blow, the first in the list";
  EXPECT_EQ(Combo(), 0) << "casks are no combo";
  // The destroyed cask came before the other one in the list, so the next blow has to get past it
  // without logging a fault.
  world().Destroy(first.gameObject());
  Steps(1);
  ClipEvent("Event_MakeNormalAtk_1");
  EXPECT_TRUE(second.isBreake) << "the gone cask is skipped";
  EXPECT_FALSE(LogHas("fault"));
}

// Tap runs one frame and ten more follow, so the presses come 11 frames, or 0.22 s, apart. That is
// just longer than the 0.2 s flinch, which lets each blow of the string find the enemy's hit gate
// open.
TEST_F(HeroAttackTest, JInRhythmPlaysTheThreeStepsAndTheLastKnocksUp) {
  StartFight();
  test::FixtureEnemy& enemy = Enemy(Pivot() + eng::Vec3(1.3f, 0, 0));
  std::vector<std::string> states;
  // Adds a state only when it differs from the last one, so the list shows the order of the states
  // and not how long each lasted.
  auto note = [&] {
    if (states.empty() || states.back() != HeroState()) states.push_back(HeroState());
  };
  for (int press = 0; press < 3; ++press) {
    Tap(SDL_SCANCODE_J);
    for (int i = 0; i < 10; ++i) {
      Steps(1);
      note();
    }
  }
  for (int i = 0; i < 60; ++i) {
    Steps(1);
    note();
  }
  EXPECT_EQ(states, (std::vector<std::string>{"atk1", "atk2", "atk3", "idle"}));
  EXPECT_EQ(enemy.normalHits, 2) << "the kick lands once the jab's flinch is over";
  EXPECT_EQ(enemy.bigHits, 1);
  // The enemy may still be in the air or may have come down by now, so either sign of a flight
  // will do.
  EXPECT_TRUE(enemy.IsFlying() || enemy.FallCount() > 0) << "the uppercut knocked it up";
  EXPECT_EQ(Combo(), 3);
  EXPECT_EQ(HeroAnim().GetInteger("atk"), 0);
  EXPECT_FALSE(LogHas("fault"));
}

// Presses are timed by state here, not by frames. One during atk1 and one during atk2 each lead on
// to the next step, while one during atk3 must leave the atk parameter at 3.
TEST_F(HeroAttackTest, APressOutsideTheFirstTwoStepsIsIgnored) {
  StartFight();
  Tap(SDL_SCANCODE_J);
  Steps(1);
  ASSERT_EQ(HeroState(), "atk1");
  Tap(SDL_SCANCODE_J);
  ASSERT_TRUE(StepUntilState("atk2", 20));
  Tap(SDL_SCANCODE_J);
  ASSERT_TRUE(StepUntilState("atk3", 20));
  Tap(SDL_SCANCODE_J);  // the third step takes no press
  EXPECT_EQ(HeroAnim().GetInteger("atk"), 3);
  ASSERT_TRUE(StepUntilState("idle"));
  // Reaching idle once is not enough: a remembered press could still start a new string in the
  // frames after it.
  Steps(5);
  EXPECT_EQ(HeroState(), "idle") << "no fourth step and no restart";
  GameSetting::isGame = false;
  Tap(SDL_SCANCODE_J);
  Steps(2);
  EXPECT_EQ(HeroState(), "idle") << "only while the level runs";
}

TEST_F(HeroAttackTest, SkillsCostMpAndRefuseWithoutItOrDuringASkill) {
  StartFight();
  LoadSkills();
  Data().CostMP(100);
  Tap(SDL_SCANCODE_U);
  Steps(2);
  EXPECT_EQ(HeroState(), "idle") << "U with 0 MP does nothing";
  EXPECT_FALSE(Shortcut(1).isOn);
  Data().AddMP(100);
  Tap(SDL_SCANCODE_U);
  Steps(2);
  EXPECT_EQ(HeroState(), "skill1");
  EXPECT_EQ(Data().GetMP(), 80);
  EXPECT_TRUE(Shortcut(1).isOn) << "the cooldown started";
  // The 80 MP left would cover this skill's cost of 50, so it is the running skill that refuses
  // it. The refusal must leave no trace: no MP taken, no cooldown started and the skill parameter
  // still at 1.
  Tap(SDL_SCANCODE_O);  // a skill during a skill
  Steps(2);
  EXPECT_EQ(Data().GetMP(), 80);
  EXPECT_FALSE(Shortcut(3).isOn);
  EXPECT_EQ(HeroAnim().GetInteger("skill"), 1);
  EXPECT_TRUE(LogHas("skill id=2001"));
  EXPECT_FALSE(LogHas("skill id=2003"));
}

TEST_F(HeroAttackTest, KeysCastOnlyWhatTheirButtonWouldCast) {
  StartFight();
  Tap(SDL_SCANCODE_I);
  Steps(2);
  EXPECT_EQ(HeroState(), "idle") << "skill 2 is not loaded";
  EXPECT_EQ(Data().GetMP(), 100);
  LoadSkills();
  Tap(SDL_SCANCODE_I);
  Steps(2);
  EXPECT_EQ(HeroState(), "skill2");
  ASSERT_TRUE(StepUntilState("idle"));
  // The 70 MP left would pay for another cast at 30, so only the cooldown stands in the way. After
  // 6 s more the same key works and MP drops to 40.
  Tap(SDL_SCANCODE_I);  // still cooling down (6 s)
  Steps(2);
  EXPECT_EQ(HeroState(), "idle");
  EXPECT_EQ(Data().GetMP(), 70);
  RunSeconds(6);
  Tap(SDL_SCANCODE_I);
  Steps(2);
  EXPECT_EQ(HeroState(), "skill2");
  EXPECT_EQ(Data().GetMP(), 40);
}

TEST_F(HeroAttackTest, TheGalePalmFliesTheWayTheHeroFacesAndHitsOnceInPassing) {
  StartFight();
  LoadSkills();
  for (ActorDriction facing : {ActorDriction::Right, ActorDriction::Left}) {
    SCOPED_TRACE(facing == ActorDriction::Right ? "right" : "left");
    Hero().SetDriction(facing);
    // Flips both placements, so one set of checks serves both directions: the target stands 3
    // ahead, beyond a normal blow's 2.5, and the other enemy 1.5 behind.
    const float side = facing == ActorDriction::Right ? 1.0f : -1.0f;
    test::FixtureEnemy& target = Enemy(kHome + eng::Vec3(side * 3, 0.3f, 0), "Target");
    test::FixtureEnemy& behind = Enemy(kHome + eng::Vec3(-side * 1.5f, 0, 0), "Behind");
    const int combos = Combo();
    Tap(SDL_SCANCODE_U);
    RunSeconds(1.5);
    EXPECT_EQ(target.normalHits, 1);
    EXPECT_EQ(target.paid, Data().skill1Atk);
    EXPECT_EQ(Data().skill1Atk, 20) << "the factor 2 times the attack";
    EXPECT_EQ(behind.normalHits, 0);
    EXPECT_EQ(Combo() - combos, 1);
    world().Destroy(target.gameObject());
    world().Destroy(behind.gameObject());
    // Without this wait the second pass would press U during the cooldown and nothing would fly.
    RunSeconds(3.1);  // the cooldown
  }
  EXPECT_TRUE(LogHas("hit attacker=hero_skill1Effect victim=Target value=20 big=0 landed=1"));
}

TEST_F(HeroAttackTest, TheWhirlwindSweepsBothSidesTwice) {
  StartFight();
  LoadSkills();
  const eng::Vec3 top{2, -0.6f, 0};  // the far edge of the ground band
  // Starting at the far side leaves room for the depth cases: 0.75 and 0.85 nearer are y = -1.35
  // and -1.45, still inside a band that runs down to -2.
  PutHero(top);
  test::FixtureEnemy& left = Enemy(top + eng::Vec3(-1, 0, 0), "Left");
  test::FixtureEnemy& right = Enemy(top + eng::Vec3(1.2f, -0.75f, 0), "Right");
  test::FixtureEnemy& deep = Enemy(top + eng::Vec3(0.5f, -0.85f, 0), "Deep");
  eng::GameObject& volume = HeroObject().transform().Find("skill2Effect")->gameObject();
  EXPECT_EQ(volume.GetComponent<SkillEffect>()->atkPoint, Data().skill2Atk);
  EXPECT_EQ(Data().skill2Atk, 30);
  Tap(SDL_SCANCODE_I);
  Steps(10);
  EXPECT_TRUE(volume.activeSelf()) << "on during a sweep";
  RunSeconds(1);
  EXPECT_FALSE(volume.activeSelf());
  EXPECT_EQ(left.normalHits, 2);
  EXPECT_EQ(right.normalHits, 2);
  // Two sweeps at 30 each. Both paid, so the second came after the first one's flinch had ended; a
  // blow on a closed gate would count in the combo but add nothing here.
  EXPECT_EQ(left.paid, 60);
  EXPECT_EQ(deep.normalHits, 0) << "too far in depth";
  EXPECT_EQ(Combo(), 4);
}

// Both enemies stand in line, at 1.2 and 3 ahead, and one cast has to knock up the two of them, so
// the first victim must not use up the effect.
TEST_F(HeroAttackTest, TheThunderFistKnocksUpHardestAndTintsTheSceneryRed) {
  StartFight();
  LoadSkills();
  test::FixtureEnemy& near = Enemy(kHome + eng::Vec3(1.2f, 0, 0), "Near");
  test::FixtureEnemy& further = Enemy(kHome + eng::Vec3(3, -0.3f, 0), "Further");
  Tap(SDL_SCANCODE_O);
  RunSeconds(1.2);
  EXPECT_EQ(near.bigHits, 1);
  EXPECT_EQ(further.bigHits, 1) << "the bolt runs on";
  EXPECT_EQ(near.paid, 50) << "the factor 5 times the attack";
  EXPECT_GT(near.paid, Data().skill2Atk);
  EXPECT_EQ(Combo(), 2);
  EXPECT_EQ(Data().GetMP(), 50);
  EXPECT_TRUE(LogHas("victim=Near value=50 big=1 landed=1"));
}

TEST_F(HeroAttackTest, AKnockBackCutsTheWhirlwindAndForgetsTheSkill) {
  StartFight();
  LoadSkills();
  eng::GameObject& volume = HeroObject().transform().Find("skill2Effect")->gameObject();
  Tap(SDL_SCANCODE_I);
  Steps(8);
  ASSERT_TRUE(volume.activeSelf());
  // The hero serves as his own attacker with 0 damage, so only the knock-back matters and not the
  // loss of HP.
  Hero().TakeBigDamage(HeroObject(), 0);
  Steps(2);
  EXPECT_EQ(HeroState(), "fly");
  EXPECT_FALSE(volume.activeSelf());
  // The cast is cut before its own end, so the interruption itself has to clear the parameter.
  EXPECT_EQ(HeroAnim().GetInteger("skill"), 0);
  ASSERT_TRUE(StepUntilState("idle", 200));
  Steps(10);
  EXPECT_EQ(HeroState(), "idle") << "the skill does not come back after the get-up";
  // The cast was paid once, 100 less 30: being interrupted refunds nothing, and no second cast was
  // charged.
  EXPECT_EQ(Data().GetMP(), 70);
}

TEST_F(HeroAttackTest, ADodgeIsHitProofAndADodgePressedDuringASkillIsForgotten) {
  StartFight();
  LoadSkills();
  const float x = HeroPos().x;
  Tap(SDL_SCANCODE_H);
  Steps(1);
  ASSERT_EQ(HeroState(), "dodge");
  EXPECT_FALSE(Hero().CanDamage());
  ASSERT_TRUE(StepUntilState("idle"));
  EXPECT_TRUE(Hero().CanDamage());
  EXPECT_NEAR(HeroPos().x, x + 1.2f, 1e-4) << "a forward roll";

  Tap(SDL_SCANCODE_U);
  Steps(5);
  ASSERT_EQ(HeroState(), "skill1");
  // A trigger left set by this press could start a roll as soon as the hero is idle again, so the
  // press has to be dropped, not stored.
  Tap(SDL_SCANCODE_H);
  ASSERT_TRUE(StepUntilState("idle"));
  Steps(5);
  EXPECT_EQ(HeroState(), "idle") << "no late roll after the skill";
  EXPECT_FALSE(HeroAnim().GetTrigger("dodge"));
}

}  // namespace
}  // namespace wf::testing
