/*
 * Checks the frame-by-frame sprite animations, one kind driving a SpriteRenderer and the other a
 * UI Image: how long each frame shows, when completion fires, and when the object or its parent is
 * removed. Sequences advance every 0.1 s, which is five steps of 0.02 s, and the expected step
 * counts follow from that. Effects may destroy themselves during a step, so tests that expect
 * removal hold an ObjectRef and ask it whether the object is alive.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Image.h"
#include "game/actors/QuilmAnimation.h"
#include "game/actors/UIQuilmAnimation.h"
#include "support/WorldFixture.h"

namespace {

class QuilmAnimations : public test::WorldFixture {
 protected:
  // The renderer has to be handed over through `sr`. A count of 0 leaves the sprite list empty,
  // which one test relies on.
  wf::QuilmAnimation& Effect(eng::GameObject& o, int frames) {
    auto& sr = o.AddComponent<eng::SpriteRenderer>();
    auto& anim = o.AddComponent<wf::QuilmAnimation>();
    anim.sr = &sr;
    for (int i = 0; i < frames; ++i)
      anim.sprites.push_back("Sprites/Effects/spark_" + std::to_string(i));
    return anim;
  }
  void Steps(int n) { Frames(n, eng::Time::kFixedDeltaTime); }
};

TEST_F(QuilmAnimations, FiveFramesAtTenPerSecondAndGoneAtTheFirstStepOfTheLast) {
  auto& o = eng::GameObject::Create("spark");
  eng::ObjectRef ref = &o;
  wf::QuilmAnimation& anim = Effect(o, 5);
  auto& sr = *o.GetComponent<eng::SpriteRenderer>();
  std::map<std::string, int> stepsShown;
  int steps = 0;
  // The cap of 100 steps ends the loop if the effect never goes away. The renderer and the
  // animation are read only after the alive check, since they go with the object.
  while (ref.alive() && steps < 100) {
    Steps(1);
    ++steps;
    if (ref.alive()) ++stepsShown[sr.GetSpriteName()];
    if (ref.alive() && anim.index == 4) FAIL() << "the last frame outlived its first step";
  }
  EXPECT_FALSE(ref.alive());
  for (int i = 0; i < 4; ++i) {
    int shown = stepsShown["Sprites/Effects/spark_" + std::to_string(i)];
    EXPECT_EQ(shown, 5) << "frame " << i;
  }
  // Four frames of five steps make 20, and the first step of the fifth frame is the 21st, in which
  // the object goes.
  EXPECT_EQ(steps, 21);
}

TEST_F(QuilmAnimations, KeptEffectFiresOnEveryStepOfItsLastFrameAndWraps) {
  auto& o = eng::GameObject::Create("loop");
  wf::QuilmAnimation& anim = Effect(o, 2);
  anim.useDestroy = false;
  int fired = 0;
  eng::Subscription counting = anim.OnComepele.Subscribe([&] { ++fired; });
  Steps(6);  // frame 0 for five steps, then frame 1
  EXPECT_EQ(anim.index, 1);
  EXPECT_EQ(fired, 1);
  // Steps 7 to 9 are still on the last frame and fire once each, taking the count from 1 to 4.
  // Step 10 is its last, and step 11 wraps to frame 0.
  Steps(3);
  EXPECT_EQ(fired, 4);
  Steps(3);
  EXPECT_EQ(anim.index, 0);  // wrapped around
  EXPECT_TRUE(o.activeSelf());
}

TEST_F(QuilmAnimations, StoppedEffectHoldsItsFrame) {
  auto& o = eng::GameObject::Create("held");
  wf::QuilmAnimation& anim = Effect(o, 3);
  anim.Stop();
  // A running effect of three frames would reach its last one at step 11 and be removed, so twenty
  // steps show that it really stands still.
  Steps(20);
  EXPECT_EQ(anim.index, 0);
  ASSERT_TRUE(anim.CallMethod("OnStart"));
  Steps(6);
  EXPECT_EQ(anim.index, 1);
}

TEST_F(QuilmAnimations, LoopCountsStepsOnTheLastFrameAndParentCanGoToo) {
  auto& parent = eng::GameObject::Create("holder");
  auto& o = eng::GameObject::Create("puff", &parent.transform());
  eng::ObjectRef parentRef = &parent;
  eng::ObjectRef puff = &o;
  wf::QuilmAnimation& anim = Effect(o, 1);  // a single frame: the last one from the start
  // With one frame every step is on the last frame, so the third step uses up the loop count and
  // removes the object.
  anim.loop = 3;
  Steps(2);
  EXPECT_TRUE(puff.alive());
  Steps(1);
  EXPECT_FALSE(puff.alive());
  EXPECT_TRUE(parentRef.alive());

  auto& other = eng::GameObject::Create("holder2");
  auto& child = eng::GameObject::Create("puff2", &other.transform());
  eng::ObjectRef otherRef = &other;
  wf::QuilmAnimation& second = Effect(child, 1);
  // Own removal is off, so the parent's disappearance comes from the parent flag alone.
  second.useDestroy = false;
  second.useDeatroyParent = true;
  Steps(1);
  EXPECT_FALSE(otherRef.alive());
}

TEST_F(QuilmAnimations, EmptySequenceShowsNothingAndNeverFails) {
  auto& o = eng::GameObject::Create("empty");
  Effect(o, 0);
  Steps(10);
  EXPECT_TRUE(o.activeSelf());
  EXPECT_FALSE(LogHas("fault"));
}

struct PauseCase {
  bool isUpdate;
  int expectedIndex;
};

TEST_F(QuilmAnimations, UiSequenceWithIsUpdateRunsWhileThePauseHoldsGameTime) {
  const PauseCase cases[] = {{true, 2}, {false, 0}};
  for (const PauseCase& c : cases) {
    SCOPED_TRACE(c.isUpdate ? "isUpdate" : "game time");
    world().Clear();
    auto& o = eng::GameObject::Create("ui effect");
    auto& image = o.AddComponent<eng::Image>();
    auto& anim = o.AddComponent<wf::UIQuilmAnimation>();
    anim.UIAniamtionImage = &image;
    anim.setNativeSize = false;
    anim.isUpdate = c.isUpdate;
    anim.sprites = {"Sprites/Effects/coinsparkle_0", "Sprites/Effects/coinsparkle_1",
                    "Sprites/Effects/coinsparkle_2", "Sprites/Effects/coinsparkle_3"};
    eng::Time::setTimeScale(0);
    // 11 frames are 0.22 s of unscaled time, enough for two advances of 0.1 s; game time stands at
    // zero throughout.
    Frames(11);  // 0.02 s a frame: two frames advanced
    // The time scale is shared by everything that runs, so it is put back before the next case.
    eng::Time::setTimeScale(1);
    EXPECT_EQ(anim.index, c.expectedIndex);
    EXPECT_EQ(image.GetSpriteName(), anim.sprites[anim.index]);
  }
}

TEST_F(QuilmAnimations, UiSequenceRemovesItselfOnlyWhenAsked) {
  auto& o = eng::GameObject::Create("ui effect");
  eng::ObjectRef ref = &o;
  auto& image = o.AddComponent<eng::Image>();
  auto& anim = o.AddComponent<wf::UIQuilmAnimation>();
  anim.UIAniamtionImage = &image;
  anim.setNativeSize = false;
  anim.isUpdate = true;
  anim.sprites = {"a", "b"};
  Frames(20);
  EXPECT_TRUE(ref.alive());
  anim.useDestroy = true;
  while (anim.index != 0) Frames(1);
  // Ten frames are 0.2 s, longer than the 0.1 s that frame 0 lasts, so the last frame is reached
  // and the object removed.
  Frames(10);
  EXPECT_FALSE(ref.alive());
}

}  // namespace
