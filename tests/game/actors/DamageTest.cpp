/*
 * Checks what a normal and a big hit do to a fighter in each state it can be hit in: whether the
 * hit is paid, turns the victim, makes it flinch or throws it up, and whether the gate read by
 * CanDamage stays open. A table runs both kinds of hit through nine situations, and single tests
 * then follow the slide, the endure blink, the test keys and the state queries over time. The
 * animator moves to a new state only when a frame runs, so set-ups change a parameter and then
 * step.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "FighterFixture.h"
#include "engine/input/Input.h"
#include "engine/render/SpriteRenderer.h"

namespace {

using test::ProbeActor;
using wf::ActorDriction;

class Damage : public test::FighterFixture {
 public:
  // The situation table's set-ups drive the fixture from outside its members.
  using FighterFixture::Steps;
  using FighterFixture::StepUntil;
  using WorldFixture::Frames;

  // A fighter at the origin facing left, settled in its idle state.
  ProbeActor& Victim() {
    ProbeActor& a = SpawnFighter({0, -1.25f, 0});
    a.SetDriction(ActorDriction::Left);
    Frames(2);
    return a;
  }
  eng::GameObject& FromLeft() { return Attacker({-1, -1.25f, 0}); }
  // To the right of wherever the victim is now.
  eng::GameObject& FromRight(const wf::Actor& victim) {
    return Attacker({Pos(victim).x + 1, -1.25f, 0});
  }

  // The blow comes from the left, the side the victim already faces, so it stays facing left and a
  // later turn to the right can only come from the hit under test.
  void KnockUp(ProbeActor& a) { a.TakeBigDamage(FromLeft(), 0); }
};

// What one hit did, as the situation table reads it.
struct Reaction {
  int normalPaid;  // OnTakeDamage calls
  int bigPaid;     // OnTakeBigDamage calls
  bool turned;     // now faces the attacker on its right
  bool flinched;   // the trigger "damage" was set
  bool launched;   // thrown upwards at 8
  bool gateOpen;   // right after the hit
};

// The set-up runs afresh for each kind of hit, because the first hit changes the state the second
// one needs.
struct Situation {
  const char* name;
  std::function<void(Damage&, ProbeActor&)> setup;
  Reaction normal;
  Reaction big;
};

TEST_F(Damage, ReactionsBySituation) {
  // The numbers follow the order of Reaction. {1, 0, true, true, false, false} reads: one normal
  // hit paid, no big one, turned, flinched, not launched, gate shut.
  const Situation situations[] = {
      {"standing idle",
       [](Damage&, ProbeActor&) {},
       {1, 0, true, true, false, false},
       {0, 1, true, false, true, true}},
      {"running",
       [](Damage& t, ProbeActor& a) {
         Anim(a).SetBool("run", true);
         t.Frames(1);
       },
       {1, 0, true, true, false, false},
       {0, 1, true, false, true, true}},
      {"attacking",
       [](Damage& t, ProbeActor& a) {
         Anim(a).SetInteger("atk", 1);
         t.Frames(1);
       },
       {1, 0, true, false, false, true},
       {0, 1, true, false, true, true}},
      {"casting",
       [](Damage& t, ProbeActor& a) {
         Anim(a).SetInteger("skill", 1);
         t.Frames(1);
       },
       {1, 0, true, false, false, true},
       {0, 1, true, false, true, true}},
      {"flinching",
       [](Damage& t, ProbeActor& a) {
         a.TakeDamage(t.FromLeft(), 0);
         t.Frames(1);
         // Forgets the set-up's own hit, so the table counts just the one under test.
         a.normalPaid = 0;
       },
       {0, 0, false, false, false, false},
       {0, 0, false, false, false, false}},
      {"first arc",
       [](Damage& t, ProbeActor& a) {
         t.KnockUp(a);
         t.Steps(5);
         // In the first arc even a normal hit is paid as a big one and throws the victim up again,
         // so both expectations are the same.
         a.bigPaid = 0;
       },
       {0, 1, true, false, true, true},
       {0, 1, true, false, true, true}},
      {"bounce",
       [](Damage& t, ProbeActor& a) {
         t.KnockUp(a);
         // One fall counted means the victim has come down once and is in the bounce, where both
         // kinds of hit are refused.
         t.StepUntil([&] { return a.FallCount() == 1; });
         t.Steps(2);
         a.bigPaid = 0;
       },
       {0, 0, false, false, false, false},
       {0, 0, false, false, false, false}},
      {"down after the bounce, still in a bigDamage state",
       [](Damage& t, ProbeActor& a) {
         t.KnockUp(a);
         t.StepUntil([&] { return a.FallCount() == 2; });
         t.Steps(1);
         a.bigPaid = 0;
       },
       {0, 0, true, false, false, true},
       {0, 1, true, false, true, true}},
      {"dead",
       [](Damage& t, ProbeActor& a) {
         // Same moments as the row above except for this flag, so the difference in the results
         // comes from being dead. The flag is set first, and the knock-up still has to carry the
         // body through both falls.
         a.isDead = true;
         t.KnockUp(a);
         t.StepUntil([&] { return a.FallCount() == 2; });
         t.Steps(1);
         a.bigPaid = 0;
       },
       {0, 0, false, false, false, false},
       {0, 0, false, false, false, false}},
  };

  for (const Situation& s : situations) {
    for (bool big : {false, true}) {
      SCOPED_TRACE(std::string(s.name) + (big ? ", big hit" : ", normal hit"));
      world().Clear();
      ProbeActor& a = Victim();
      s.setup(*this, a);
      ASSERT_EQ(a.driction, ActorDriction::Left);
      // This row rests on the animator still being in that state after the second fall. If it had
      // moved on to idle, the row would merely repeat the first one.
      if (s.name == std::string("down after the bounce, still in a bigDamage state")) {
        ASSERT_TRUE(a.IsCurrentActorState(wf::ActorAnimaState::BigDamage));
      }
      auto& attacker = FromRight(a);
      if (big) {
        a.TakeBigDamage(attacker, 7);
      } else {
        a.TakeDamage(attacker, 7);
      }
      const Reaction& want = big ? s.big : s.normal;
      EXPECT_EQ(a.normalPaid, want.normalPaid);
      EXPECT_EQ(a.bigPaid, want.bigPaid);
      EXPECT_EQ(a.driction == ActorDriction::Right, want.turned);
      EXPECT_EQ(Anim(a).GetTrigger("damage"), want.flinched);
      // The exact comparison works because no step runs between the hit and this check, so gravity
      // has not yet changed the launch speed.
      EXPECT_EQ(Body(a).velocity().y == 8, want.launched);
      EXPECT_EQ(a.CanDamage(), want.gateOpen);
    }
  }
}

TEST_F(Damage, AttackerStraightAboveTurnsTheVictimLeft) {
  ProbeActor& a = Victim();
  // Victim() faces left, so it is turned right first; otherwise the test would pass without any
  // turn. Both stand at x 0, and a tie turns the victim left.
  a.SetDriction(ActorDriction::Right);
  a.TakeDamage(Attacker({0, 1, 0}), 0);
  EXPECT_EQ(a.driction, ActorDriction::Left);
  EXPECT_FLOAT_EQ(a.transform().localScale().x, -1);
}

TEST_F(Damage, FlinchSlidesBackForAFifthOfASecondThenStandsIdle) {
  ProbeActor& a = Victim();
  Anim(a).SetBool("run", true);
  Body(a).setVelocity({2, 0});
  a.TakeDamage(FromRight(a), 0);  // faces right, slides left
  Steps(5);
  a.TakeDamage(FromRight(a), 0);  // still sliding: refused
  EXPECT_EQ(a.normalPaid, 1);
  // Eleven steps in all outlast the slide, which covers 0.1 in a fifth of a second, or 0.5 units a
  // second.
  Steps(6);
  EXPECT_NEAR(Pos(a).x, -0.1f, 1e-4);
  EXPECT_TRUE(a.CanDamage());
  EXPECT_FALSE(Anim(a).GetBool("run"));
  EXPECT_EQ(Anim(a).GetInteger("atk"), 0);
  EXPECT_EQ(Body(a).velocity(), (eng::Vec2{0, 0}));
  a.TakeDamage(FromRight(a), 0);
  EXPECT_EQ(a.normalPaid, 2);
}

TEST_F(Damage, SlideThatEndsInTheBigDamageStateOnlyOpensTheGate) {
  ProbeActor& a = Victim();
  a.TakeDamage(FromRight(a), 0);
  Frames(1, 0.02f);
  // The flinch shut the gate; opening it by hand lets the big hit in while the slide is still
  // running.
  a.SetCanDamage();
  a.TakeBigDamage(FromRight(a), 0);
  // Markers: a slide that ends in idle clears run and atk, so their survival shows that this
  // ending left them alone.
  Anim(a).SetBool("run", true);
  Anim(a).SetInteger("atk", 2);
  Frames(1, 0.02f);
  ASSERT_TRUE(a.IsCurrentActorState(wf::ActorAnimaState::BigDamage));
  // A big hit leaves the gate open, so it is shut here to show that the end of the slide opens it.
  a.SetDontDamage();
  Steps(10);
  EXPECT_TRUE(a.CanDamage());
  EXPECT_TRUE(Anim(a).GetBool("run"));
  EXPECT_EQ(Anim(a).GetInteger("atk"), 2);
  EXPECT_NE(Body(a).velocity(), (eng::Vec2{0, 0}));
  EXPECT_TRUE(a.IsFlying());
}

TEST_F(Damage, EndureBlinksTenHalvesThenRestoresTheCreationColour) {
  const eng::Color creation{0.9f, 0.8f, 0.7f, 1};
  auto& root = eng::Prefabs::Build("fighter", [&](eng::GameObject& r) {
    wf::TestFighter::BuildParts(r);
    r.transform().Find("body")->gameObject().GetComponent<eng::SpriteRenderer>()->SetColor(
        creation);
    // Added after the colour is set, so the actor finds that colour when it is created.
    r.AddComponent<ProbeActor>();
  });
  ProbeActor& a = root.RequireComponent<ProbeActor>();
  eng::SpriteRenderer& body = *a.mSpriteRenderer;
  a.SetEndureTween(10);
  EXPECT_TRUE(a.isEndure);
  Steps(10);
  EXPECT_NEAR(body.GetColor().r, 0.5f, 0.02f);  // grey at the end of the first half
  Steps(10);
  EXPECT_NEAR(body.GetColor().r, creation.r, 0.02f);  // and back after the second
  // Tinted in mid-blink, so the last check tells the creation colour from whatever the sprite wore
  // during the blink.
  body.SetColor(eng::Color::Red());
  // Each half lasts 10 steps, so ten halves take 100: at step 95 the blink still runs, at 101 it
  // is over.
  Steps(75);
  EXPECT_TRUE(a.isEndure);
  Steps(6);
  EXPECT_FALSE(a.isEndure);
  EXPECT_EQ(body.GetColor(), creation);
}

TEST_F(Damage, TestKeysHitEveryFighterItself) {
  ProbeActor& one = Victim();
  ProbeActor& two = SpawnFighter({3, -1.25f, 0});
  two.SetDriction(ActorDriction::Right);
  Frames(1);
  wf::GameSetting::isTest = false;  // a player's run, without --test-keys: nothing happens
  eng::Input::KeyEvent(SDL_SCANCODE_1, true);
  world().Tick(0.02f);
  EXPECT_EQ(one.bigPaid + two.bigPaid, 0);
  // Let go for a frame, so that the next key event counts as a new press.
  eng::Input::KeyEvent(SDL_SCANCODE_1, false);
  Frames(1);
  wf::GameSetting::testKeys = true;
  eng::Input::KeyEvent(SDL_SCANCODE_1, true);
  world().Tick(0.02f);  // the press is seen in this frame
  for (ProbeActor* a : {&one, &two}) {
    EXPECT_EQ(a->bigPaid, 1);
    EXPECT_TRUE(a->IsFlying());
    EXPECT_EQ(a->driction, ActorDriction::Left);  // its own x is never right of itself
  }
  eng::Input::KeyEvent(SDL_SCANCODE_1, false);
  // The first two are still flying, where a normal hit would be paid as a big one, so key 2 needs
  // a fighter standing idle.
  ProbeActor& three = SpawnFighter({6, -1.25f, 0});
  Frames(2);
  eng::Input::KeyEvent(SDL_SCANCODE_2, true);
  world().Tick(0.02f);
  EXPECT_EQ(three.normalPaid, 1);
  EXPECT_FALSE(three.CanDamage());
}

TEST_F(Damage, QueriesWithoutAnAnimatorReadFalseAndBigHitsDoNothing) {
  auto& root = eng::Prefabs::Build("bare", [](eng::GameObject& r) {
    r.AddComponent<eng::Rigidbody2D>();
    r.AddComponent<ProbeActor>();
  });
  ProbeActor& a = root.RequireComponent<ProbeActor>();
  EXPECT_FALSE(a.IsCurrentAnimaTag("idle"));
  EXPECT_FALSE(a.IsCurrentActorState(static_cast<wf::ActorAnimaState>(9)));
  a.TakeBigDamage(Attacker({1, 0, 0}), 0);
  EXPECT_EQ(a.bigPaid, 0);
  a.TakeDamage(Attacker({1, 0, 0}), 0);  // pays, but has nothing to flinch with
  EXPECT_EQ(a.normalPaid, 1);
  // With no flinch there is no slide, so the gate was never shut.
  EXPECT_TRUE(a.CanDamage());
}

TEST_F(Damage, StateQueriesFollowTheCurrentStateTag) {
  ProbeActor& a = Victim();
  EXPECT_TRUE(a.IsCurrentActorState(wf::ActorAnimaState::Idle));
  EXPECT_TRUE(a.IsCurrentAnimaName("idle"));
  Anim(a).SetInteger("skill", 1);
  EXPECT_FALSE(a.IsCurrentActorState(wf::ActorAnimaState::Skill));  // not before the animator ran
  Frames(1);
  EXPECT_TRUE(a.IsCurrentActorState(wf::ActorAnimaState::Skill));
  // A value outside the enum reads as false even with an animator present.
  EXPECT_FALSE(a.IsCurrentActorState(static_cast<wf::ActorAnimaState>(-1)));
}

}  // namespace
