/*
 * Checks how attack volumes, blasts and trigger callbacks turn collider overlaps into hits on
 * fighters, breaks on casks and events. A test places small trigger boxes around probe fighters,
 * runs fixed physics steps and then reads the probes' counters, which record what the actor base
 * asked of them. Overlaps are noticed while steps run, so a volume can still be configured after
 * it has been created. The table-driven tests clear the world before each case, so no reference
 * from one case may be used in the next.
 */
#include <gtest/gtest.h>

#include <string>

#include "FighterFixture.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "game/actors/Breakable.h"
#include "game/actors/ColliderCallBack.h"
#include "game/actors/Explosion.h"
#include "game/actors/SkillEffect.h"
#include "game/actors/Tags.h"

namespace {

using test::ProbeActor;
using wf::ObseverObject;
using wf::TestFighter;

// A cask as the hit volumes see it.
class CountingCask : public eng::Component, public wf::Breakable {
 public:
  // Counts without destroying the cask, so a volume that broke it again on a later step would show
  // up as 2.
  void Breake() override { ++breaks; }
  int breaks = 0;
};

class HitVolumes : public test::FighterFixture {
 protected:
  // The box is a trigger: it reports overlaps and does not push, so a volume can sit inside a
  // fighter without moving it.
  static void AddBox(eng::GameObject& o, eng::Vec2 size) {
    auto& box = o.AddComponent<eng::BoxCollider2D>();
    box.setSize(size);
    box.setIsTrigger(true);
  }
  // A small volume at a world position, hurting one side.
  wf::SkillEffect& Volume(eng::Vec3 at, ObseverObject hurts) {
    auto& o = eng::GameObject::Create("volume");
    o.transform().setPosition(at);
    AddBox(o, {0.3f, 0.1f});
    auto& effect = o.AddComponent<wf::SkillEffect>();
    effect.obseverObject = hurts;
    return effect;
  }
  CountingCask& Cask(eng::Vec3 at) {
    auto& o = eng::GameObject::Create("cask");
    o.setTag(wf::Tags::Casks_);
    o.transform().setPosition(at);
    AddBox(o, {0.5f, 0.5f});
    return o.AddComponent<CountingCask>();
  }
  wf::Explosion& Blast(eng::Vec3 at) {
    auto& o = eng::GameObject::Create("blast");
    o.transform().setPosition(at);
    o.AddComponent<eng::SpriteRenderer>("Sprites/Effects/blast_0");
    AddBox(o, {1, 1});
    return o.AddComponent<wf::Explosion>();
  }
  // Adds both counters for tests that care whether a hit came through, not which kind. The probe's
  // big override leaves normalPaid alone, so no hit is counted twice.
  static int Hits(const ProbeActor& a) { return a.normalPaid + a.bigPaid; }
};

TEST_F(HitVolumes, SkillVolumeHitsOncePerActivationAndAgainAfterReEnabling) {
  ProbeActor& enemy = SpawnFighter({0, -1.25f, 0});
  wf::SkillEffect& volume = Volume({0, -0.5f, 0}, ObseverObject::Enemy);
  int events = 0;
  eng::Subscription heard = volume.AddTriggerEventHandle([&](eng::GameObject& touched) {
    EXPECT_TRUE(touched.CompareTag(wf::Tags::Enemy));
    ++events;
  });
  Steps(3);
  // The fighter overlaps the volume during these steps but pays once; the volume remembers it in
  // its list of objects already hit.
  EXPECT_EQ(enemy.normalPaid, 1);
  EXPECT_EQ(volume.alreadyTriggerObjList.size(), 1u);

  // The fighter steps out and back in after its flinch: the same activation does not hit again.
  enemy.transform().setPosition({3, -1.25f, 0});
  // Fifteen steps are 0.3 s, enough for the flinch to end. Without the wait, a missing second hit
  // could come from the fighter's state and not from the volume's memory.
  Steps(15);
  enemy.transform().setPosition({0, -1.25f, 0});
  Steps(3);
  EXPECT_EQ(enemy.normalPaid, 1);
  EXPECT_EQ(events, 1);

  // Switching the object off and on starts a new activation, which may hit the same fighter again.
  // The step in between runs while the volume is inactive.
  volume.gameObject().SetActive(false);
  Steps(1);
  volume.gameObject().SetActive(true);
  Steps(3);
  EXPECT_EQ(enemy.normalPaid, 2);
  EXPECT_EQ(events, 2);
}

TEST_F(HitVolumes, MovingVolumeHitsWhatItCrossesOnce) {
  ProbeActor& enemy = SpawnFighter({2, -1.25f, 0});
  wf::SkillEffect& volume = Volume({0, -0.5f, 0}, ObseverObject::Enemy);
  volume.type = wf::EffectType::Move;
  // 50 steps of 0.02 s at 6 units per second end at x = 6. Each step covers 0.12, less than the
  // volume's width of 0.3, so it cannot jump over the fighter at x = 2.
  Steps(50);
  EXPECT_NEAR(volume.transform().position().x, 6, 0.05f);
  EXPECT_EQ(enemy.normalPaid, 1);
}

struct TravelCase {
  const char* name;
  eng::Vec3 euler;
  wf::ActorDriction driction;
  eng::Vec2 travelled;  // in half a second at 6 units per second
};

TEST_F(HitVolumes, MovingVolumeTravelsAlongItsOwnXAxis) {
  // A 30 degree tilt splits the 3 units into 3 cos 30 = 2.598 along x and 3 sin 30 = 1.5 along y.
  // The half turn about y flips the sign of x and leaves the climb as it was.
  const TravelCase cases[] = {
      {"unturned", {0, 0, 0}, wf::ActorDriction::Right, {3, 0}},
      {"facing left", {0, 0, 0}, wf::ActorDriction::Left, {-3, 0}},
      {"half turn about y", {0, 180, 0}, wf::ActorDriction::Right, {-3, 0}},
      {"tilted up", {0, 0, 30}, wf::ActorDriction::Right, {2.598f, 1.5f}},
      {"tilted up, half turn about y", {0, 180, 30}, wf::ActorDriction::Right, {-2.598f, 1.5f}},
  };
  for (const TravelCase& c : cases) {
    SCOPED_TRACE(c.name);
    world().Clear();
    wf::SkillEffect& volume = Volume({0, 5, 0}, ObseverObject::Enemy);
    volume.type = wf::EffectType::Move;
    volume.driction = c.driction;
    volume.transform().setEulerAngles(c.euler);
    Steps(25);
    EXPECT_NEAR(volume.transform().position().x, c.travelled.x, 0.05f);
    EXPECT_NEAR(volume.transform().position().y, 5 + c.travelled.y, 0.05f);
  }
}

struct LegCase {
  const char* name;
  ObseverObject hurts;
  float volumeY;  // the fighter's feet stand at -1.25; its foot collider is 0.2 high
  int hits;
};

TEST_F(HitVolumes, VolumesHurtOnlyTheTagTheyObserve) {
  // The volume is 0.1 high: at -0.5 it covers -0.55 to -0.45, far above the feet, and at -1.2 it
  // covers -1.25 to -1.15, level with the foot collider.
  const LegCase cases[] = {
      {"body volume at chest height", ObseverObject::Enemy, -0.5f, 1},
      {"leg volume at chest height misses", ObseverObject::EnemyLeg, -0.5f, 0},
      {"leg volume at the feet", ObseverObject::EnemyLeg, -1.2f, 1},
      {"hero volume on an enemy", ObseverObject::Hero, -0.5f, 0},
      {"a value outside the list hurts nobody", static_cast<ObseverObject>(7), -1.2f, 0},
  };
  for (const LegCase& c : cases) {
    SCOPED_TRACE(c.name);
    world().Clear();
    ProbeActor& enemy = SpawnFighter({0, -1.25f, 0});
    Volume({0, c.volumeY, 0}, c.hurts);
    Steps(3);
    EXPECT_EQ(Hits(enemy), c.hits);
  }
}

TEST_F(HitVolumes, EitherSidesVolumeBreaksACask) {
  // The side a volume hurts makes no difference to a cask, and overlapping it for two steps still
  // breaks it once.
  for (ObseverObject hurts : {ObseverObject::Hero, ObseverObject::Enemy}) {
    world().Clear();
    CountingCask& cask = Cask({4, -1, 0});
    Volume({4, -1, 0}, hurts);
    Steps(2);
    EXPECT_EQ(cask.breaks, 1) << static_cast<int>(hurts);
  }
}

TEST_F(HitVolumes, EventsFireEvenWhenTheHitGateRefuses) {
  ProbeActor& enemy = SpawnFighter({0, -1.25f, 0});
  // Closes the hit gate before the first step, so the very first contact is refused. The events
  // report the contact, not the damage.
  enemy.SetDontDamage();
  wf::SkillEffect& volume = Volume({0, -0.5f, 0}, ObseverObject::Enemy);
  int hits = 0, completions = 0;
  eng::Subscription hit = volume.AddTriggerEventHandle([&](eng::GameObject&) { ++hits; });
  eng::Subscription done = volume.event_comepele.Subscribe([&] { ++completions; });
  Steps(2);
  EXPECT_EQ(Hits(enemy), 0);
  EXPECT_EQ(hits, 1);
  EXPECT_EQ(completions, 1);
}

// One row of the truth table: invincibility ends when the hit is big and the volume is allowed to
// break it; either flag alone leaves it in place.
struct InvincibleCase {
  bool big;
  bool breaks;
  bool stillInvincible;
};

TEST_F(HitVolumes, OnlyBigVolumesBreakInvincibility) {
  const InvincibleCase cases[] = {
      {false, true, true}, {true, true, false}, {true, false, true}, {false, false, true}};
  for (const InvincibleCase& c : cases) {
    SCOPED_TRACE(std::string("big ") + (c.big ? "yes" : "no") + ", breaks " +
                 (c.breaks ? "yes" : "no"));
    world().Clear();
    ProbeActor& enemy = SpawnFighter({0, -1.25f, 0});
    enemy.isInvicible = true;
    wf::SkillEffect& volume = Volume({0, -0.5f, 0}, ObseverObject::Enemy);
    volume.isTakeBigDamage = c.big;
    volume.isBreakInvicible = c.breaks;
    volume.SetAtkPoint(33);
    Steps(2);
    EXPECT_EQ(enemy.isInvicible, c.stillInvincible);
    // The hook for the kind of hit runs once in all four rows, so an invincible fighter is still
    // told about the hit.
    EXPECT_EQ(c.big ? enemy.bigPaid : enemy.normalPaid, 1);
  }
}

TEST_F(HitVolumes, VolumesRemoveThemselvesAfterFiveSecondsUnlessTold) {
  // An ObjectRef can be asked whether its object still exists, which a plain reference cannot once
  // the object is destroyed.
  eng::ObjectRef timed = &Volume({0, 5, 0}, ObseverObject::Enemy).gameObject();
  wf::SkillEffect& kept = Volume({0, 5, 0}, ObseverObject::Enemy);
  kept.useDestroy = false;
  eng::ObjectRef keptRef = &kept.gameObject();
  // Checks on both sides of the five second limit: still there at 4.9 s, gone by 5.2 s. The kept
  // volume is looked at again after 10.2 s.
  RunSeconds(4.9, 0.05f);
  EXPECT_TRUE(timed.alive());
  RunSeconds(0.3, 0.05f);
  EXPECT_FALSE(timed.alive());
  RunSeconds(5, 0.05f);
  EXPECT_TRUE(keptRef.alive());
}

TEST_F(HitVolumes, BlastHurtsTheHeroOnceThoughItComesBack) {
  ProbeActor& hero = SpawnFighter({0, -1.25f, 0}, TestFighter::Side::Hero);
  Blast({0, -0.8f, 0});
  Steps(2);
  EXPECT_EQ(hero.bigPaid, 1);
  EXPECT_TRUE(hero.IsFlying());
  // Waits for the second landing because the hit gate is open again from then on. A count that
  // stays at 1 is then due to the blast and not to a fighter that refuses hits.
  ASSERT_GT(StepUntil([&] { return hero.FallCount() == 2; }), 0);
  hero.transform().setPosition({5, -1.25f, 0});
  Steps(2);
  hero.transform().setPosition({0, -1.25f, 0});
  Steps(2);
  EXPECT_EQ(hero.bigPaid, 1);
}

TEST_F(HitVolumes, BlastHurtsBothSidesAndSortsByItsHeight) {
  ProbeActor& hero = SpawnFighter({0, -1.25f, 0}, TestFighter::Side::Hero);
  ProbeActor& enemy = SpawnFighter({0.3f, -1.25f, 0});
  wf::Explosion& low = Blast({0, -1, 0});
  // Ten units away, this blast touches neither fighter and is here for its sorting layer alone.
  // The height where the layer changes lies between -1 and -0.8.
  wf::Explosion& high = Blast({10, -0.8f, 0});
  Steps(2);
  EXPECT_EQ(hero.bigPaid, 1);
  EXPECT_EQ(enemy.bigPaid, 1);
  EXPECT_EQ(low._spriteRenderer->sortingLayerName(), "ForeGround");
  EXPECT_EQ(high._spriteRenderer->sortingLayerName(), "BackGround");
}

TEST_F(HitVolumes, ColliderCallBackReportsTheFighterOfItsKindOnly) {
  ProbeActor& hero = SpawnFighter({0, -1.25f, 0}, TestFighter::Side::Hero);
  ProbeActor& enemy = SpawnFighter({6, -1.25f, 0});
  auto& o = eng::GameObject::Create("trigger");
  AddBox(o, {0.3f, 0.3f});
  o.transform().setPosition({0, -0.5f, 0});
  auto& callBack = o.AddComponent<wf::ColliderCallBack>();
  callBack.colliderType = wf::ColliderCallBack::ColliderObject::Hreo;
  wf::Actor* reported = nullptr;
  int completions = 0;
  eng::Subscription report = callBack.AddCallBackEventHandle([&](wf::Actor& a) { reported = &a; });
  eng::Subscription done = callBack.OnComepele.Subscribe([&] { ++completions; });
  Steps(2);
  EXPECT_EQ(reported, &hero);
  EXPECT_EQ(completions, 1);

  // Cleared so that the hero reported earlier cannot be mistaken for a new report.
  reported = nullptr;
  o.transform().setPosition({6, -0.5f, 0});  // over the enemy: not its kind
  Steps(2);
  EXPECT_EQ(reported, nullptr);
  EXPECT_EQ(completions, 1);
  (void)enemy;
}

}  // namespace
