/*
 * Checks the floating tips that Tips draws over the fight: where they are attached, how they move
 * and fade, and when they are removed. The fixture always builds a main camera, which places a
 * world point on the screen, but leaves the HUD to MakeHud so that tests can also run without one.
 * Tests find a new tip by its place among its parent's children and hold it through an ObjectRef
 * when they need to see whether it is still alive.
 */
#include "game/level/Tips.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/level/MainCamera.h"
#include "support/WorldFixture.h"

namespace wf {
namespace {

// A camera looking at the origin and a HUD "Canvas/UI" stretched over the screen.
class TipsTest : public test::WorldFixture {
 protected:
  void SetUp() override {
    WorldFixture::SetUp();
    eng::GameObject& camera = eng::GameObject::Create("Main Camera");
    camera.setTag(eng::Camera::kMainTag);
    camera.AddComponent<eng::Camera>();
    camera.AddComponent<MainCamera>();
    Frames(1);
  }

  eng::Transform& MakeHud() {
    eng::GameObject& canvas = eng::GameObject::Create("Canvas");
    eng::RectTransform::Of(canvas);
    canvas.AddComponent<eng::Canvas>();
    eng::GameObject& ui = eng::GameObject::Create("UI", &canvas.transform());
    eng::RectTransform::Of(ui).Stretch();
    // With a child already present, the order shows whether a tip was put behind the HUD's
    // contents or in front of them.
    eng::GameObject::Create("button", &ui.transform());  // something already on the HUD
    return ui.transform();
  }

  // Tips are inserted ahead of the existing children, so the newest one on the HUD is child 0. An
  // image flying to a target is a child of that target instead and is not found here.
  static eng::GameObject& Tip(eng::Transform& ui) { return ui.GetChild(0).gameObject(); }
  static float Alpha(eng::GameObject& tip) {
    if (auto* text = tip.GetComponent<eng::Text>()) return text->GetColor().a;
    return tip.RequireComponent<eng::Image>().GetColor().a;
  }
};

TEST_F(TipsTest, ATextTipWithoutAHudDrawsNothingAndIsNoFault) {
  // Comparing object counts also catches a tip that was created but left without a parent.
  size_t before = world().objectCount();
  Tips::DrawText("-12", {1, 0}, TweenType::ToUp);
  Tips::DrawHeroCostHP("Miss", {1, 0}, TweenType::ToUp);
  Frames(3);
  EXPECT_EQ(world().objectCount(), before);
  EXPECT_FALSE(LogHas("fault"));
  EXPECT_FALSE(LogHas("error"));
}

TEST_F(TipsTest, AnImageTipWithoutAHudIsALoggedFault) {
  Tips::DrawImage("Sprites/Items/3001", {1, 0}, TweenType::ToUp);
  EXPECT_TRUE(LogHas("fault"));
  EXPECT_TRUE(LogHas("Canvas/UI"));
}

TEST_F(TipsTest, ATipGoesBehindTheHudOverItsWorldPointWithItsText) {
  eng::Transform& ui = MakeHud();
  Tips::DrawText("-12", {1, -1.5f}, TweenType::ToTarget);
  ASSERT_EQ(ui.childCount(), 2);
  eng::GameObject& tip = Tip(ui);
  EXPECT_EQ(tip.RequireComponent<eng::Text>().text(), "-12");
  EXPECT_EQ(tip.transform().localScale(), eng::Vec3::One());
  // The camera looks at the origin, so world (0, 0) is the HUD's centre and one world unit is 100
  // HUD units here: (1, -1.5) becomes (100, -150).
  EXPECT_NEAR(tip.transform().localPosition().x, 100, 1e-3f);
  EXPECT_NEAR(tip.transform().localPosition().y, -150, 1e-3f);
}

TEST_F(TipsTest, EveryMotionButToTargetIsRemovedAfterItsGameTime) {
  struct Case {
    const char* what;
    TweenType type;
    bool removed;
  };
  for (const Case& c :
       {Case{"scale", TweenType::ToScale, true}, Case{"up", TweenType::ToUp, true},
        Case{"jump", TweenType::ToJump, true}, Case{"target", TweenType::ToTarget, false}}) {
    SCOPED_TRACE(c.what);
    eng::Transform& ui = MakeHud();
    Tips::DrawHeroAddHP("+50", {0, 0}, c.type);
    eng::ObjectRef tip = &Tip(ui);
    // The two checks, at 0.75 s and 0.85 s, bracket the moment of removal, so both a shorter and a
    // longer life would fail.
    RunSeconds(0.75);
    EXPECT_TRUE(tip.alive());
    RunSeconds(0.1);
    EXPECT_EQ(tip.alive(), !c.removed);
    // Destroying the canvas takes the HUD and its leftover tip along, including the ToTarget one
    // that is never removed. The frame after it lets the removal finish before another Canvas is
    // made.
    world().Destroy(ui.parent()->gameObject());  // a fresh HUD for the next case
    Frames(1);
  }
}

TEST_F(TipsTest, ARisingTipKeepsItsPaceInSlowMotionButStaysLonger) {
  eng::Transform& ui = MakeHud();
  Tips::DrawText("-7", {0, 0}, TweenType::ToUp);
  eng::ObjectRef tip = &Tip(ui);
  eng::Time::setTimeScale(0.2f);
  RunSeconds(0.5);
  float risen = tip->transform().localPosition().y;
  EXPECT_GT(risen, 100);  // unscaled: half of a 2 s rise towards 430 from 0, eased
  RunSeconds(2);          // 0.4 s of game time
  EXPECT_TRUE(tip.alive());
  // Five seconds of real time have now passed, which at a scale of 0.2 is 1 s of game time and
  // past the tip's life.
  RunSeconds(2.5);
  EXPECT_FALSE(tip.alive());
}

TEST_F(TipsTest, AnImageFlyingToItsTargetReachesItAndWithoutOneStays) {
  eng::Transform& ui = MakeHud();
  eng::GameObject& shop = eng::GameObject::Create("btn_Shop", &ui);
  eng::RectTransform::Of(shop).Place({1, 1}, {-40, -40}, {60, 60});

  Tips::DrawImage("Sprites/Items/3001", {0, 0}, TweenType::ToTarget, &shop.transform());
  // The flying image is a child of its target, so a local position of (0, 0) below means that it
  // has arrived.
  ASSERT_EQ(shop.transform().childCount(), 1);
  eng::ObjectRef flying = &shop.transform().GetChild(0).gameObject();
  EXPECT_EQ(flying->RequireComponent<eng::Image>().GetSpriteName(), "Sprites/Items/3001");
  RunSeconds(0.6);
  EXPECT_NEAR(flying->transform().localPosition().x, 0, 1e-3f);
  EXPECT_NEAR(flying->transform().localPosition().y, 0, 1e-3f);
  EXPECT_NEAR(flying->transform().localScale().x, 0.8f, 1e-3f);
  RunSeconds(0.3);
  EXPECT_FALSE(flying.alive());

  // With no target the image goes on the HUD itself, has nowhere to fly to and is not removed.
  Tips::DrawImage("Sprites/Items/3002", {0, 0}, TweenType::ToTarget, nullptr);
  eng::ObjectRef staying = &Tip(ui);
  RunSeconds(3);
  EXPECT_TRUE(staying.alive());
  EXPECT_FALSE(LogHas("fault"));
}

TEST_F(TipsTest, ARisingImageWithATargetFadesOnGameTime) {
  eng::Transform& ui = MakeHud();
  eng::GameObject& shop = eng::GameObject::Create("btn_Shop", &ui);
  Tips::DrawImage("Sprites/Items/3003", {0, 0}, TweenType::ToUp, &shop.transform());
  // Only ToTarget attaches the image to the target; a rising one stays on the HUD.
  eng::GameObject& tip = Tip(ui);
  RunSeconds(0.5);
  // The two bounds catch the fade under way: already begun, but not yet finished.
  EXPECT_LT(Alpha(tip), 0.9f);
  EXPECT_GT(Alpha(tip), 0);
}

}  // namespace
}  // namespace wf
