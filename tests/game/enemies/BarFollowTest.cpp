/*
 * Follows an enemy's health bar from its parked start, through floating over the enemy and hiding
 * off screen, to its removal. The bar lives under the HUD's holder and not under the enemy, so its
 * position, visibility and lifetime must each be kept in step with the enemy's.
 */
#include "game/enemies/BarFollow.h"

#include <gtest/gtest.h>

#include "EnemyFixture.h"
#include "engine/ui/Image.h"

namespace wf::testing {
namespace {

class BarFollowTest : public EnemyFixture {
 protected:
  // A soldier standing so that its bar's point is at screen x `screenX`, with the view held
  // where the strip reaches beyond its left edge.
  ACTEnemy& SoldierWithBarAt(float screenX) {
    // With its component off, the camera stays at x 6 instead of being moved again by later
    // frames.
    Camera().SetEnabled(false);
    Camera().transform().setPosition({6, 0, MainCamera::kCameraZ});
    ACTEnemy& enemy = Spawn("1002", {0, -1.25f, 0});
    Steps(1);
    BarFollow& bar = Bar(enemy);
    const eng::Vec3 point = bar.target->transform().position();
    const eng::Vec3 screen = eng::Camera::main()->WorldToScreenPoint(point);
    // Goes to screen space and back to change only the screen x, keeping the bar point's height.
    const eng::Vec3 wanted = eng::Camera::main()->ScreenToWorldPoint({screenX, screen.y, 0});
    enemy.transform().setPosition({wanted.x, -1.25f, 0});
    return enemy;
  }
  static BarFollow& Bar(ACTEnemy& enemy) {
    return enemy.gameObject().RequireComponent<BarFollow>();
  }
};

// No frame runs after the spawn, so this is the bar's state before it first follows anything.
TEST_F(BarFollowTest, ANewBarWaitsOffTheHudUnderBarManager) {
  ACTEnemy& enemy = Spawn("1001", {2, -1.25f, 0});
  BarFollow& bar = Bar(enemy);
  ASSERT_NE(bar.bar(), nullptr);
  EXPECT_EQ(bar.bar()->transform().parent()->gameObject().name(), BarFollow::kHolderName);
  EXPECT_EQ(bar.bar()->transform().position(), BarFollow::kParkedPosition);
  EXPECT_FLOAT_EQ(bar.mBar->GetFillAmount(), 1);
}

TEST_F(BarFollowTest, TheBarFloatsOverItsTargetOnTheHud) {
  ACTEnemy& enemy = Spawn("1001", {2, -1.25f, 0});
  Steps(2);
  BarFollow& bar = Bar(enemy);
  const eng::Vec2 expected = MainCamera::WorldToUIPoint2(bar.target->transform().position());
  EXPECT_EQ(bar.bar()->transform().localPosition().xy(), expected);
  EXPECT_TRUE(bar.bar()->activeSelf());
}

TEST_F(BarFollowTest, ABarOnTheScreensLeftEdgeShowsAndOnePixelBeyondHides) {
  ACTEnemy& onEdge = SoldierWithBarAt(0);
  Steps(1);
  EXPECT_TRUE(Bar(onEdge).bar()->activeSelf());
  ACTEnemy& beyond = SoldierWithBarAt(-1);
  Steps(1);
  EXPECT_FALSE(Bar(beyond).bar()->activeSelf());
}

// 120 off 160 leaves 40, a fill of 0.25. After two frames (0.04 s) the bar is still on its way;
// after six (0.12 s) it has arrived.
TEST_F(BarFollowTest, AHitFillsTheBarDownOverATenthOfASecond) {
  ACTEnemy& enemy = Spawn("1003", {2, -1.25f, 0}, Row(1003, 160));
  CoolDown();
  enemy.CostHP(120);
  Steps(2);
  EXPECT_GT(Bar(enemy).mBar->GetFillAmount(), 0.25f);
  Steps(4);
  EXPECT_FLOAT_EQ(Bar(enemy).mBar->GetFillAmount(), 0.25f);
}

TEST_F(BarFollowTest, AnEnemyDestroyedWhileItsBarIsHiddenStillTakesTheBarAlong) {
  ACTEnemy& enemy = SoldierWithBarAt(-50);
  Steps(1);
  // This reference turns empty once the object is destroyed, so it can be tested afterwards where
  // a plain pointer would dangle.
  eng::ObjectRef bar = Bar(enemy).bar();
  ASSERT_FALSE(bar->activeSelf());
  eng::World::Instance().Destroy(enemy.gameObject());
  Steps(2);
  EXPECT_FALSE(bar);
}

}  // namespace
}  // namespace wf::testing
