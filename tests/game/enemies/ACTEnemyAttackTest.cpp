#include "game/enemies/ACTEnemyAttack.h"

#include <gtest/gtest.h>

#include "EnemyFixture.h"
#include "game/actors/SkillEffect.h"
#include "game/enemies/ACTEnemy2001Attack.h"
#include "game/enemies/ACTEnemy2002Attack.h"
#include "game/enemies/ACTEnemy2003Attack.h"
#include "game/enemies/ACTEnemy2004Attack.h"

namespace wf::testing {
namespace {

// An enemy at (0, -1) with an exact reach of 1 and a lane tolerance of 0.25, facing as asked.
class ACTEnemyAttackTest : public EnemyFixture {
 protected:
  // Creation spreads the reach at random, so the exact values are written over it afterwards;
  // otherwise the edge cases below would shift with the seed.
  ACTEnemyAttack& Attacker(const char* kind, ActorDriction facing) {
    ACTEnemy& enemy = Spawn(kind, {0, -1, 0});
    Steps(1);
    enemy.dis_atk = 1;
    enemy.dis_atk_y = 0.25f;
    enemy.SetDriction(facing);
    return enemy.gameObject().RequireComponent<ACTEnemyAttack>();
  }
  void PutHero(eng::Vec3 at) {
    Hero().transform().setPosition(at);
    Hero().SetCanDamage();  // a flinch from the last blow closes the gate
  }
  // Sums both kinds, so a blow counts as landed whether it arrives as a normal or a big one.
  int Hits() { return Hero().normalHits + Hero().bigHits; }
};

// Both limits are exclusive. With a reach of 1, a gap of 1 misses and 0.99 lands; in the lane,
// -1.25 against -1 is a gap of exactly 0.25 and misses, while 0.24 lands. A hero at the enemy's
// own x counts as being on its left.
TEST_F(ACTEnemyAttackTest, ABlowLandsOnlyWithinReachInLaneAndOnTheFacingSide) {
  struct Case {
    eng::Vec3 hero;
    ActorDriction facing;
    bool lands;
    const char* why;
  };
  const Case cases[] = {
      {{0.5f, -1, 0}, ActorDriction::Right, true, "in front, in reach"},
      {{1, -1, 0}, ActorDriction::Right, false, "exactly at the reach"},
      {{0.99f, -1, 0}, ActorDriction::Right, true, "just inside the reach"},
      {{0.5f, -1.25f, 0}, ActorDriction::Right, false, "exactly at the lane gap"},
      {{0.5f, -1.24f, 0}, ActorDriction::Right, true, "just inside the lane"},
      {{-0.5f, -1, 0}, ActorDriction::Right, false, "behind"},
      {{-0.5f, -1, 0}, ActorDriction::Left, true, "in front, facing left"},
      {{0, -1.1f, 0}, ActorDriction::Right, false, "same x, facing right"},
      {{0, -1.1f, 0}, ActorDriction::Left, true, "same x, facing left"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.why);
    ACTEnemyAttack& attack = Attacker("1001", c.facing);
    PutHero(c.hero);
    // The counters run on from case to case, so only the difference belongs to this blow.
    const int before = Hits();
    attack.MakeAttackWithDisDriction(false, 9);
    EXPECT_EQ(Hits() - before, c.lands ? 1 : 0);
    eng::World::Instance().Destroy(attack.gameObject());
    Steps(1);
  }
}

TEST_F(ACTEnemyAttackTest, TheAttackEventsStrikeWithTheRowsAttackAndNotOnceTheLevelIsOver) {
  ACTEnemy& enemy = Spawn("1003", {0, -1, 0}, Row(1003, 100, 17));
  Steps(1);
  enemy.SetDriction(ActorDriction::Left);
  ACTEnemyAttack& attack = enemy.gameObject().RequireComponent<ACTEnemyAttack>();
  // The reach is left as created here, so the hero stands close, at 0.3, rather than near an edge.
  PutHero({-0.3f, -1, 0});
  attack.Event_NormalAttack();
  EXPECT_EQ(Hero().normalHits, 1);
  EXPECT_EQ(Hero().lastValue, 17);
  PutHero({-0.3f, -1, 0});
  attack.Event_BigAttack();
  EXPECT_EQ(Hero().bigHits, 1);

  // The hero is put back in reach with the gate open, so the game switch is what holds these two
  // blows back. The sum stays at 2, one normal and one big from before.
  GameSetting::isGame = false;
  PutHero({-0.3f, -1, 0});
  attack.Event_NormalAttack();
  attack.Event_BigAttack();
  EXPECT_EQ(Hits(), 2);
}

// Over many seeded blows a boss turns about one normal blow in five into a knock-up; a
// soldier never does.
TEST_F(ACTEnemyAttackTest, ABossTurnsAboutOneNormalBlowInFiveIntoAKnockUp) {
  // One in five of 1000 is 200, and the bounds accept 151 to 249. That is about four standard
  // deviations each way, and the fixture's fixed seed makes the run repeatable.
  const int trials = 1000;
  for (const char* kind : {"2001", "1004"}) {
    SCOPED_TRACE(kind);
    ACTEnemyAttack& attack = Attacker(kind, ActorDriction::Right);
    Hero().normalHits = Hero().bigHits = 0;
    for (int i = 0; i < trials; ++i) {
      // No frame runs inside the loop, so neither side moves and the gate has to be reopened by
      // hand for each blow.
      PutHero({0.5f, -1, 0});
      attack.Event_NormalAttack();
    }
    // A knock-up replaces the normal blow and does not add to it, so the two counts together equal
    // the trials.
    EXPECT_EQ(Hits(), trials);
    if (std::string(kind) == "2001") {
      EXPECT_GT(Hero().bigHits, trials / 5 - 50);
      EXPECT_LT(Hero().bigHits, trials / 5 + 50);
    } else {
      EXPECT_EQ(Hero().bigHits, 0);
    }
    eng::World::Instance().Destroy(attack.gameObject());
    Steps(1);
  }
}

TEST_F(ACTEnemyAttackTest, TheClipsEndsSendTheEnemyBackToIdle) {
  ACTEnemy& enemy = Spawn("1002", {0, -1, 0});
  Steps(1);
  Anim(enemy).SetInteger("atk", 2);
  Anim(enemy).SetInteger("skill", 1);
  Anim(enemy).SetBool("run", true);
  // No frame runs between setting the parameters and reading them, so the message alone must clear
  // them; the enemy's own thinking gets no chance to.
  enemy.gameObject().SendMessage("ResetAtk");
  EXPECT_EQ(Anim(enemy).GetInteger("atk"), 0);
  EXPECT_EQ(Anim(enemy).GetInteger("skill"), 0);
  EXPECT_FALSE(Anim(enemy).GetBool("run"));
}

// Each boss's skill volume hits twice as hard as its normal blow.
TEST_F(ACTEnemyAttackTest, EveryBossBindsItsSkillVolumeToTwiceItsAttack) {
  struct Case {
    const char* kind;
    // Each boss has its own component type, and 2001 names its field differently. Lambdas without
    // captures convert to this plain function pointer, so one table can serve all four.
    SkillEffect* (*volume)(eng::GameObject&);
  };
  const Case cases[] = {
      {"2001",
       [](eng::GameObject& o) {
         return o.RequireComponent<ACTEnemy2001Attack>().skillEffect01.get();
       }},
      {"2002",
       [](eng::GameObject& o) {
         return o.RequireComponent<ACTEnemy2002Attack>().skillEffect.get();
       }},
      {"2003",
       [](eng::GameObject& o) {
         return o.RequireComponent<ACTEnemy2003Attack>().skillEffect.get();
       }},
      {"2004",
       [](eng::GameObject& o) {
         return o.RequireComponent<ACTEnemy2004Attack>().skillEffect.get();
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.kind);
    // The row's attack of 7 should give the volume 14.
    ACTEnemy& boss = Spawn(c.kind, {4, -1, 0}, Row(std::stoi(c.kind), 500, 7));
    Steps(1);
    SkillEffect* volume = c.volume(boss.gameObject());
    ASSERT_NE(volume, nullptr);
    EXPECT_EQ(volume->atkPoint, 14);
    EXPECT_EQ(volume->obseverObject, ObseverObject::Hero);
    EXPECT_FALSE(volume->gameObject().activeSelf());  // until the skill clip switches it on
  }
}

// The Monk's orb leaves his palms each time and flies the way he faces.
TEST_F(ACTEnemyAttackTest, TheShadowOrbStartsAtThePalmsAndFliesTheWayTheMonkFaces) {
  ACTEnemy& monk = Spawn("2003", {4, -1, 0}, Row(2003, 500, 7));
  Steps(1);
  auto& attack = monk.gameObject().RequireComponent<ACTEnemy2003Attack>();
  eng::GameObject& orb = attack.skillEffect->gameObject();
  // Taken in the parent's space, so it stays comparable wherever the Monk stands or moves.
  const eng::Vec3 palms = orb.transform().localPosition();
  for (ActorDriction facing : {ActorDriction::Left, ActorDriction::Right}) {
    monk.SetDriction(facing);
    // The order is turn, bind, then switch on, so each flight is bound under the new facing.
    monk.gameObject().SendMessage("SkillEffectDataBind");
    orb.SetActive(true);
    const float startX = orb.transform().position().x;
    Steps(10);
    const float moved = orb.transform().position().x - startX;
    // Multiplying by the facing's sign lets one check serve both ways: a move of -0.6 while facing
    // left counts as 0.6. Ten frames are 0.2 s.
    EXPECT_GT(moved * Sign(facing), 0.5f);
    // Switching the orb off and on must bring it back at once, since no frame runs before the
    // check.
    orb.SetActive(false);
    orb.SetActive(true);
    EXPECT_EQ(orb.transform().localPosition(), palms);
    orb.SetActive(false);
  }
}

}  // namespace
}  // namespace wf::testing
