/*
 * Examines a fighter prefab: its parts, its flight after a heavy hit and its dodge. The first test
 * instantiates the prefab and inspects it; the other two spawn a probe actor, run a frame, then
 * advance in steps and compare the animator's state with what the actor reports.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "FighterFixture.h"
#include "engine/physics/BoxCollider2D.h"
#include "game/actors/AnimaParams.h"
#include "game/actors/MyShadow.h"

namespace {

using test::ProbeActor;

class FighterTemplate : public test::FighterFixture {};

TEST_F(FighterTemplate, HasTaggedPartsAndTheSharedAnimatorData) {
  auto& root = eng::Prefabs::Instantiate(wf::TestFighter::kPath, {1, -1, 0});
  auto* actor = root.GetComponent<wf::Actor>();
  ASSERT_NE(actor, nullptr);
  EXPECT_EQ(root.tag(), "Enemy");
  EXPECT_NE(actor->Shadow(), nullptr);
  EXPECT_TRUE(actor->mSpriteRenderer);
  EXPECT_FLOAT_EQ(actor->Body()->gravityScale(), 0);

  for (const char* part : {"body", "foot"}) {
    eng::Transform* t = root.transform().Find(part);
    ASSERT_NE(t, nullptr) << part;
    auto* box = t->gameObject().GetComponent<eng::BoxCollider2D>();
    ASSERT_NE(box, nullptr) << part;
    EXPECT_TRUE(box->isTrigger());
  }
  EXPECT_EQ(root.transform().Find("body")->gameObject().tag(), "Enemy");
  EXPECT_EQ(root.transform().Find("foot")->gameObject().tag(), "EnemyLeg");

  const eng::AnimatorController* controller = actor->AnimatorOf()->controller();
  ASSERT_NE(controller, nullptr);
  std::set<std::string> tags;
  // A set, because several states may share a tag; each tag is then counted as 0 or 1.
  for (const auto& state : controller->states) tags.insert(state.tag);
  for (const char* tag : {"idle", "run", "atk", "skill", "damage", "bigDamage", "dodge"})
    EXPECT_EQ(tags.count(tag), 1u) << tag;
  for (const char* param :
       {wf::AnimaParams::atk, wf::AnimaParams::skill, wf::AnimaParams::run, wf::AnimaParams::getUp,
        wf::AnimaParams::fallCount, wf::AnimaParams::damage, wf::AnimaParams::bigDamage})
    EXPECT_TRUE(actor->AnimatorOf()->HasParameter(param)) << param;
  // Read last, so that it covers the lookups above as well.
  EXPECT_FALSE(LogHas("error"));
}

TEST_F(FighterTemplate, FlightRunsThroughTheFlightStatesByFallCount) {
  ProbeActor& a = SpawnFighter({0, -1.25f, 0});
  Frames(1);
  a.TakeBigDamage(Attacker({-1, -1.25f, 0}), 0);
  Steps(1);
  EXPECT_EQ(Anim(a).GetCurrentStateName(), "fly");
  StepUntil([&] { return a.FallCount() == 1; });
  // The count is the actor's, the state the animator's, so one more step follows the change before
  // the state is compared.
  Steps(1);
  EXPECT_EQ(Anim(a).GetCurrentStateName(), "bounce");
  StepUntil([&] { return a.FallCount() == 2; });
  Steps(1);
  EXPECT_EQ(Anim(a).GetCurrentStateName(), "lie");
  EXPECT_TRUE(StepUntil([&] { return Anim(a).GetCurrentStateName() == "getup"; }, 30) > 0);
  EXPECT_TRUE(StepUntil([&] { return a.IsCurrentActorState(wf::ActorAnimaState::Idle); }, 40) > 0);
}

TEST_F(FighterTemplate, DodgeIsProofAgainstHitsUntilItsLastFrame) {
  ProbeActor& a = SpawnFighter({0, -1.25f, 0});
  Frames(1);
  Anim(a).SetTrigger("dodge");
  Steps(1);
  EXPECT_TRUE(a.IsCurrentActorState(wf::ActorAnimaState::Dodge));
  EXPECT_FALSE(a.CanDamage());
  // The wait's own result is dropped, so the line after it tells a dodge that ended from a wait
  // that ran out.
  StepUntil([&] { return a.CanDamage(); }, 30);
  EXPECT_TRUE(a.CanDamage());
  // The start was x = 0, so the dodge moved it half a unit.
  EXPECT_NEAR(Pos(a).x, -0.5f, 1e-3);  // stepped back against its facing
}

}  // namespace
