/*
 * Checks when trigger overlaps are reported, and to whom. A test places boxes, hangs journals on
 * the sides that should listen, runs a few steps and reads the entries: enter on the first
 * overlapping step, stay on later ones, exit once the boxes part. PhysicsWorld tracks a pair when
 * at least one side is a trigger and at least one listens, which the pair count makes visible.
 * Other tests change things during an overlap, between steps or from inside a callback, by
 * disabling, destroying, changing layer rules or throwing.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "PhysicsFixture.h"
#include "engine/core/Fault.h"
#include "engine/core/World.h"
#include "engine/physics/PhysicsWorld.h"

namespace {

using eng::RigidbodyType2D;
using test::TriggerJournal;

class Triggers : public test::PhysicsFixture {};

// The kinds of a frame's reports, in order: "enter", "stay stay", "" ...
std::vector<std::string> KindsPerFrame(const TriggerJournal& journal, int64_t first, int64_t last) {
  std::vector<std::string> out;
  // Both ends count, and a frame without reports adds an empty string, so index i stands for frame
  // first + i.
  for (int64_t f = first; f <= last; ++f) {
    std::string kinds;
    for (const auto& e : journal.entries) {
      // The space after the number keeps frame 1 from matching the entries of frame 12.
      if (e.rfind(std::to_string(f) + " ", 0) != 0) continue;
      if (!kinds.empty()) kinds += " ";
      // Takes the text between the first and last space: in "12 enter wall" these are at 2 and 8,
      // so 5 characters from index 3 give "enter". The other object's name must therefore hold no
      // space.
      kinds += e.substr(e.find(' ') + 1, e.rfind(' ') - e.find(' ') - 1);
    }
    out.push_back(kinds);
  }
  return out;
}

TEST_F(Triggers, EnterOnceThenStayEveryStepWhileOverlappingThenExitOnceAndNothingMore) {
  // A trigger moves 0.1 per step through a wall: it overlaps for about 20 steps.
  auto& mover = Box("mover", {-2.5f, 0}, {1, 1}, true, RigidbodyType2D::Kinematic);
  mover.GetComponent<eng::Rigidbody2D>()->setVelocity({5, 0});
  auto& wall = Box("wall", {0, 0});
  auto& moverLog = Journal(mover);
  auto& wallLog = Journal(wall);

  // Read before stepping, frameCount is the number that the next frame's entries will carry.
  int64_t first = eng::Time::frameCount();
  // Sixty steps carry the mover from x -2.5 to 3.5, and the boxes overlap while it is between -1
  // and 1, so both enter and exit fall inside the run.
  Steps(60);
  auto kinds = KindsPerFrame(moverLog, first, first + 59);

  // Matches a frame whose sole report is one enter; a doubled report would give "enter enter" and
  // not be found.
  size_t enter = std::find(kinds.begin(), kinds.end(), "enter") - kinds.begin();
  ASSERT_LT(enter, kinds.size());
  size_t stays = 0;
  while (enter + 1 + stays < kinds.size() && kinds[enter + 1 + stays] == "stay") ++stays;
  // About 20 overlapping steps less the one that reports enter leave about 19 stays; the range
  // allows for rounding at the edges.
  EXPECT_GE(stays, 18u);
  EXPECT_LE(stays, 21u);
  // Guards the index below: if no exit came within the 60 frames, the read would run past the end.
  ASSERT_LT(enter + 1 + stays, kinds.size());
  EXPECT_EQ(kinds[enter + 1 + stays], "exit");
  for (size_t i = 0; i < kinds.size(); ++i) {
    if (i < enter || i > enter + 1 + stays) {
      EXPECT_EQ(kinds[i], "") << "frame " << i;
    }
  }
  // The other side hears the same, each given the other collider.
  EXPECT_EQ(wallLog.entries.size(), moverLog.entries.size());
  EXPECT_NE(wallLog.entries.front().find("enter mover"), std::string::npos);
  EXPECT_NE(moverLog.entries.front().find("enter wall"), std::string::npos);
}

TEST_F(Triggers, ARestingListenerHearsAnUnheardTriggerThatMovesThroughIt) {
  // Only the resting side hears, so the overlap is found from its box: the mover's box in the
  // tree of triggers must follow its body, in and out again.
  auto& mover = Box("mover", {-2.5f, 0}, {1, 1}, true, RigidbodyType2D::Kinematic);
  mover.GetComponent<eng::Rigidbody2D>()->setVelocity({5, 0});
  auto& post = Box("post", {0, 0}, {1, 1}, true);
  auto& log = Journal(post);
  Steps(60);
  EXPECT_EQ(log.Count("enter"), 1);
  EXPECT_GE(log.Count("stay"), 18);
  EXPECT_EQ(log.Count("exit"), 1);
}

TEST_F(Triggers, StayIsReportedWhileTheOverlapLastsEvenWithoutMotion) {
  auto& a = Box("a", {0, 0}, {1, 1}, true);
  Box("b", {0.5f, 0.5f});
  auto& log = Journal(a);
  Steps(5);
  EXPECT_EQ(log.Count("enter"), 1);
  // Neither box has a body or moves, so the reports cannot depend on motion: five steps give one
  // enter and four stays.
  EXPECT_EQ(log.Count("stay"), 4);
  EXPECT_EQ(log.Count("exit"), 0);
}

// Box2D itself gives no contact between two non-dynamic bodies; every pairing must report.
struct Pairing {
  const char* name;
  // No value means an object without a Rigidbody2D. The first object is a trigger in each pairing,
  // so only the second needs a flag.
  std::optional<RigidbodyType2D> first;
  std::optional<RigidbodyType2D> second;
  bool secondIsTrigger;
};

class TriggerPairings : public test::PhysicsFixture,
                        public ::testing::WithParamInterface<Pairing> {};

TEST_P(TriggerPairings, ReportToBothSides) {
  const Pairing& p = GetParam();
  auto& a = Box("a", {0, 0}, {1, 1}, true, p.first);
  auto& b = Box("b", {0.3f, 0}, {1, 1}, p.secondIsTrigger, p.second);
  auto& logA = Journal(a);
  auto& logB = Journal(b);
  // The first step reports enter and the other two stay. Gravity scale 0 and a trigger on one side
  // keep the boxes from falling or pushing each other apart.
  Steps(3);
  for (auto* log : {&logA, &logB}) {
    EXPECT_EQ(log->Count("enter"), 1);
    EXPECT_EQ(log->Count("stay"), 2);
  }
  EXPECT_NE(logA.entries.front().find("enter b"), std::string::npos);
  EXPECT_NE(logB.entries.front().find("enter a"), std::string::npos);
}

INSTANTIATE_TEST_SUITE_P(
    AnyBodies, TriggerPairings,
    ::testing::Values(
        Pairing{"noBodies", std::nullopt, std::nullopt, false},
        Pairing{"twoTriggersNoBodies", std::nullopt, std::nullopt, true},
        Pairing{"staticAndNone", RigidbodyType2D::Static, std::nullopt, false},
        Pairing{"kinematicAndStatic", RigidbodyType2D::Kinematic, RigidbodyType2D::Static, false},
        Pairing{"twoKinematic", RigidbodyType2D::Kinematic, RigidbodyType2D::Kinematic, true},
        Pairing{"dynamicAndNone", RigidbodyType2D::Dynamic, std::nullopt, false}),
    [](const auto& info) { return std::string(info.param.name); });

// An overlap is tracked only when one side can hear it, and is then found from that side
// whether it is the trigger or the solid one.
struct Hearing {
  const char* name;
  bool aTrigger;
  bool bTrigger;
  bool aHears;
  bool bHears;
};

class TriggerHearing : public test::PhysicsFixture,
                       public ::testing::WithParamInterface<Hearing> {};

TEST_P(TriggerHearing, OnlyTheOverlapsSomeoneHearsAreTracked) {
  const Hearing& h = GetParam();
  auto& a = Box("a", {0, 0}, {1, 1}, h.aTrigger);
  auto& b = Box("b", {0.3f, 0}, {1, 1}, h.bTrigger);
  // A side that does not hear gets no journal and a null pointer, which the loop below skips.
  TriggerJournal* logA = h.aHears ? &Journal(a) : nullptr;
  TriggerJournal* logB = h.bHears ? &Journal(b) : nullptr;
  Steps(3);
  // Both conditions must hold: in solidsHear both sides listen but neither is a trigger, in
  // noneHears both are triggers without a listener, and each gives 0. A pair heard from both sides
  // still counts once.
  bool tracked = (h.aTrigger || h.bTrigger) && (h.aHears || h.bHears);
  EXPECT_EQ(eng::PhysicsWorld::Instance().triggerPairCount(), tracked ? 1u : 0u);
  for (auto* log : {logA, logB}) {
    if (!log) continue;
    EXPECT_EQ(log->Count("enter"), tracked ? 1 : 0);
    EXPECT_EQ(log->Count("stay"), tracked ? 2 : 0);
  }
}

INSTANTIATE_TEST_SUITE_P(Sides, TriggerHearing,
                         ::testing::Values(Hearing{"solidHearsTrigger", false, true, true, false},
                                           Hearing{"triggerHearsSolid", true, false, true, false},
                                           Hearing{"triggerHearsTrigger", true, true, false, true},
                                           Hearing{"bothHear", true, true, true, true},
                                           Hearing{"noneHears", true, true, false, false},
                                           Hearing{"solidsHear", false, false, true, true}),
                         [](const auto& info) { return std::string(info.param.name); });

// Hears through its base class's callbacks.
class DerivedJournal : public TriggerJournal {};

TEST_F(Triggers, AnObjectThatComesToHearDuringAnOverlapHearsItEnterAndLeave) {
  auto& a = Box("a", {0, 0}, {1, 1}, true);
  auto& b = Box("b", {0.3f, 0}, {1, 1}, true);
  Steps(2);
  EXPECT_EQ(eng::PhysicsWorld::Instance().triggerPairCount(), 0u);

  // The callbacks are overridden in the base class, so finding listeners must look beyond the
  // component's own class. The overlap is two steps old by now, yet the newcomer must hear it
  // begin with an enter.
  auto& log = b.AddComponent<DerivedJournal>();
  int64_t next = eng::Time::frameCount();
  Steps(2);
  ASSERT_EQ(log.entries.size(), 2u);
  EXPECT_EQ(log.entries[0], std::to_string(next) + " enter a");
  EXPECT_EQ(log.Count("stay"), 1);

  a.transform().setPosition({5, 0});
  Steps(1);
  EXPECT_EQ(log.Count("exit"), 1);
  // Its last listener gone, the object's overlaps are no longer tracked.
  a.transform().setPosition({0, 0});
  // The box is put back over b first, so a count of 0 comes from the missing listener and not from
  // the boxes being apart. The journal must not be used from here on.
  world().Destroy(log);
  Steps(2);
  EXPECT_EQ(eng::PhysicsWorld::Instance().triggerPairCount(), 0u);
}

TEST_F(Triggers, TwoSolidCollidersReportNoTriggers) {
  auto& a = Box("a", {0, 0});
  Box("b", {0.3f, 0});
  Box("c", {-0.3f, 0}, {1, 1}, true);  // a trigger over both: the one a hears of
  auto& log = Journal(a);
  Steps(3);
  EXPECT_EQ(log.Count("enter"), 1);
  for (const std::string& entry : log.entries) {
    // b overlaps a as well, but both are solid, so a's journal may name c alone.
    EXPECT_EQ(entry.find(" b"), std::string::npos) << entry;
    EXPECT_NE(entry.find(" c"), std::string::npos) << entry;
  }
}

TEST_F(Triggers, ColliderSwitchedOnOverAStandingObjectReportsEnterOnTheNextStep) {
  auto& foot = Box("foot", {0, 0}, {0.5f, 0.2f}, false, RigidbodyType2D::Kinematic);
  auto& potion = Box("potion", {0.1f, 0}, {0.4f, 0.4f}, true);
  auto& trigger = *potion.GetComponent<eng::BoxCollider2D>();
  // Switched off before the first step, so the ten steps over the foot leave no overlap to carry
  // over.
  trigger.SetEnabled(false);
  auto& footLog = Journal(foot);
  auto& potionLog = Journal(potion);
  Steps(10);
  EXPECT_TRUE(footLog.entries.empty());
  EXPECT_TRUE(potionLog.entries.empty());

  // Neither object moves here, so the overlap has to be found because the collider came on, not
  // because a body moved.
  trigger.SetEnabled(true);
  int64_t next = eng::Time::frameCount();
  Steps(1);
  ASSERT_EQ(potionLog.entries.size(), 1u);
  EXPECT_EQ(potionLog.entries[0], std::to_string(next) + " enter foot");
  ASSERT_EQ(footLog.entries.size(), 1u);
  EXPECT_EQ(footLog.entries[0], std::to_string(next) + " enter potion");
}

struct SwitchOff {
  const char* name;
  void (*apply)(eng::GameObject& o);
};

class TriggerSwitchOff : public test::PhysicsFixture,
                         public ::testing::WithParamInterface<SwitchOff> {};

TEST_P(TriggerSwitchOff, EndsTheOverlapSilentlyAndReportsNothingWhileOff) {
  auto& a = Box("a", {0, 0}, {1, 1}, true);
  auto& b = Box("b", {0.2f, 0});
  auto& logA = Journal(a);
  Steps(2);
  // One enter and one stay. Stopping here on failure also makes sure that back() below has an
  // entry to return.
  ASSERT_EQ(logA.entries.size(), 2u);

  GetParam().apply(b);
  Steps(5);
  EXPECT_EQ(logA.entries.size(), 2u) << logA.entries.back();
  EXPECT_EQ(logA.Count("exit"), 0);
}

INSTANTIATE_TEST_SUITE_P(
    Ways, TriggerSwitchOff,
    ::testing::Values(
        SwitchOff{"colliderDisabled",
                  [](eng::GameObject& o) { o.GetComponent<eng::Collider2D>()->SetEnabled(false); }},
        SwitchOff{"objectDeactivated", [](eng::GameObject& o) { o.SetActive(false); }},
        SwitchOff{"objectDestroyed", [](eng::GameObject& o) { eng::World::Instance().Destroy(o); }},
        SwitchOff{"parentDeactivated",
                  [](eng::GameObject& o) {
                    // The object's own active flag is left alone; its collider has to go off
                    // because an ancestor does.
                    auto& parent = eng::GameObject::Create("parent");
                    o.transform().SetParent(&parent.transform());
                    parent.SetActive(false);
                  }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Triggers, ColliderSwitchedOffAndOnWithinAFrameEntersAgain) {
  auto& a = Box("a", {0, 0}, {1, 1}, true);
  auto& b = Box("b", {0.2f, 0});
  auto& log = Journal(a);
  Steps(2);
  auto& collider = *b.GetComponent<eng::Collider2D>();
  collider.SetEnabled(false);
  // The collider is on at both steps, but switching it off drops the overlap at once, so the
  // reports run enter, stay, enter.
  collider.SetEnabled(true);
  Steps(1);
  EXPECT_EQ(log.Count("enter"), 2);
}

// Collects a coin: destroys the other object and switches off its own collider.
class Collector : public eng::Component {
 public:
  // Both colliders of the pair go away while it is still being reported, so whatever is left to
  // report must first check that its two sides are still there.
  void OnTriggerEnter2D(eng::Collider2D& other) override {
    ++collected;
    eng::World::Instance().Destroy(other.gameObject());
    gameObject().GetComponent<eng::Collider2D>()->SetEnabled(false);
  }
  int collected = 0;
};

TEST_F(Triggers, CallbackMayDestroyOrSwitchOffWhatItTouched) {
  auto& hand = Box("hand", {0, 0}, {1, 1}, true);
  auto& collector = hand.AddComponent<Collector>();
  // Owned by the test, since the coin and its journal are gone by the time the entries are read.
  std::vector<std::string> coinHeard;
  // The Ref reads as empty once its object is destroyed, where a plain reference would dangle.
  eng::Ref<eng::GameObject> coin = &Box("coin", {0.2f, 0}, {0.5f, 0.5f}, true);
  coin->AddComponent<TriggerJournal>(&coinHeard);
  // The coins also overlap each other, between x -0.05 and 0.05, so an empty journal here means
  // that the destroyed coin was not reported either.
  auto& coin2 = Box("coin2", {-0.2f, 0}, {0.5f, 0.5f}, true);
  auto& coin2Log = Journal(coin2);
  Steps(3);
  // The hand took the first coin and went off: the coin, destroyed, heard nothing, and the
  // second coin's contact was never reported.
  EXPECT_EQ(collector.collected, 1);
  EXPECT_FALSE(coin);
  EXPECT_TRUE(coinHeard.empty());
  EXPECT_TRUE(coin2Log.entries.empty());
  EXPECT_FALSE(LogHas("fault"));
}

class Thrower : public eng::Component {
 public:
  void OnTriggerEnter2D(eng::Collider2D&) override { throw eng::Fault("bad pickup"); }
};

TEST_F(Triggers, AFaultInOneCallbackEndsOnlyThatCallback) {
  auto& a = Box("a", {0, 0}, {1, 1}, true);
  a.AddComponent<Thrower>();
  auto& logA = Journal(a);
  auto& b = Box("b", {0.2f, 0});
  auto& logB = Journal(b);
  Steps(2);
  // The fault is caught and logged under the callback's name. The journal beside the thrower, the
  // one on b and the next step's stay carry on as usual.
  EXPECT_TRUE(LogHas("callback=OnTriggerEnter2D"));
  EXPECT_EQ(logA.Count("enter"), 1);
  EXPECT_EQ(logB.Count("enter"), 1);
  EXPECT_EQ(logA.Count("stay"), 1);
}

TEST_F(Triggers, DisabledComponentsHearNothing) {
  auto& a = Box("a", {0, 0}, {1, 1}, true);
  auto& log = Journal(a);
  // Listening is decided per component: this one is off while its object stays active.
  log.SetEnabled(false);
  auto& listening = Journal(a);  // the same object's enabled component hears the touch
  Box("b", {0.2f, 0});
  Steps(2);
  EXPECT_TRUE(log.entries.empty());
  EXPECT_EQ(listening.Count("enter"), 1);
}

TEST_F(Triggers, LayersThatDoNotCollideReportNothing) {
  auto& a = Box("a", {0, 0}, {1, 1}, true);
  auto& b = Box("b", {0.2f, 0});
  a.setLayer(8);
  b.setLayer(9);
  auto& log = Journal(a);
  eng::Physics2D::SetLayerCollision(8, 9, false);
  Steps(2);
  EXPECT_TRUE(log.entries.empty());
  // Set as (8, 9) and read as (9, 8): the rule holds both ways round, and other pairs such as (8,
  // 8) keep theirs.
  EXPECT_FALSE(eng::Physics2D::GetLayerCollision(9, 8));
  EXPECT_TRUE(eng::Physics2D::GetLayerCollision(8, 8));

  // Replaces layer 8's whole set with 9 alone, so 8 no longer meets 0. The boxes already overlap
  // and must enter on the next step without moving.
  eng::Physics2D::SetLayerCollisionMask(8, eng::Physics2D::LayerBit(9));
  Steps(1);
  EXPECT_EQ(log.Count("enter"), 1);
  EXPECT_FALSE(eng::Physics2D::GetLayerCollision(8, 0));
  // Layer 32 is out of range and raises a Fault, unlike the bad ray and body values, which are
  // logged and refused.
  EXPECT_THROW(eng::Physics2D::SetLayerCollision(32, 0, false), eng::Fault);
}

TEST_F(Triggers, CollidersOfOneBodyNeverReportEachOther) {
  auto& hero = eng::GameObject::Create("hero");
  hero.AddComponent<eng::Rigidbody2D>().setGravityScale(0);
  for (const char* name : {"body", "leg"}) {
    auto& part = eng::GameObject::Create(name, &hero.transform());
    // Both parts sit at the hero's origin as listening triggers, so they overlap fully; sharing
    // the hero's body is what keeps them from reporting each other.
    part.AddComponent<eng::BoxCollider2D>().setIsTrigger(true);
    Journal(part);
  }
  Box("wall", {0, 0});  // another object: both parts hear of it, and only of it
  Steps(3);
  const auto logs = hero.GetComponentsInChildren<TriggerJournal>();
  // Without this check an empty list would pass the loop below with nothing tested.
  ASSERT_EQ(logs.size(), 2u);
  for (auto* log : logs) {
    EXPECT_EQ(log->Count("enter"), 1);
    for (const std::string& entry : log->entries) {
      EXPECT_NE(entry.find(" wall"), std::string::npos) << entry;
    }
  }
}

TEST_F(Triggers, ChildCollidersMoveWithTheirBodyAndMirrorWithItsScale) {
  // The foot sits 1 unit ahead of the hero; facing left puts it 1 unit behind.
  auto& hero = eng::GameObject::Create("hero");
  auto& rb = hero.AddComponent<eng::Rigidbody2D>();
  rb.setGravityScale(0);
  auto& foot = eng::GameObject::Create("foot", &hero.transform());
  foot.transform().setLocalPosition({1, 0, 0});
  auto& collider = foot.AddComponent<eng::BoxCollider2D>();
  collider.setSize({0.2f, 0.2f});
  collider.setIsTrigger(true);
  auto& log = Journal(foot);
  Box("coin", {-1, 0}, {0.2f, 0.2f});
  Steps(2);
  EXPECT_TRUE(log.entries.empty());
  EXPECT_EQ(collider.attachedRigidbody(), &rb);

  // Mirroring the parent moves the foot from x 1 to -1, right onto the coin, while its local
  // position stays (1, 0, 0).
  hero.transform().setLocalScale({-1, 1, 1});
  Steps(1);
  EXPECT_EQ(log.Count("enter"), 1);

  rb.setVelocity({-10, 0});  // away it goes, foot and all
  // At 0.2 per step the foot is 0.6 away after three, clear of a coin 0.2 wide.
  Steps(3);
  EXPECT_EQ(log.Count("exit"), 1);
}

TEST_F(Triggers, ClearingTheWorldEmptiesThePhysics) {
  Journal(Box("a", {0, 0}, {1, 1}, true, RigidbodyType2D::Dynamic));
  Box("b", {0.2f, 0});
  Steps(2);
  auto& physics = eng::PhysicsWorld::Instance();
  EXPECT_EQ(physics.colliderCount(), 2u);
  EXPECT_EQ(physics.triggerPairCount(), 1u);
  world().Clear();
  // No step runs after Clear, so the colliders, the body and the tracked pair must be gone at
  // once.
  EXPECT_EQ(physics.colliderCount(), 0u);
  EXPECT_EQ(physics.bodyCount(), 0u);
  EXPECT_EQ(physics.triggerPairCount(), 0u);
}

}  // namespace
