/*
 * Drives a VirtualJoystick with simulated fingers and checks its axes, its touch state, its
 * position and how often onMoveEnd fires. Each pointer call also ticks the world one frame, so
 * results can be read straight after it. The tests go through press, move and release in that
 * order, since the stick's state depends on the whole gesture.
 */
#include <gtest/gtest.h>

#include "UiFixture.h"
#include "engine/core/Time.h"
#include "engine/ui/VirtualJoystick.h"

namespace {

using eng::Vec2;
using eng::VirtualJoystick;

// The stick Create makes: centred at screen (150, 130), radius 65.
class VirtualJoystickTest : public test::UiFixture {
 protected:
  // The base SetUp has to run first: it creates the canvas that root() returns and the stick is
  // placed on.
  void SetUp() override {
    UiFixture::SetUp();
    stick = &VirtualJoystick::Create(root());
    stick->onMoveEnd.AddListener([this] { ++moveEnds; });
  }
  Vec2 Centre() const { return stick->transform().position().xy(); }

  VirtualJoystick* stick = nullptr;
  int moveEnds = 0;
};

TEST_F(VirtualJoystickTest, AxesFollowTheThumbWithinTheRadius) {
  Down({150, 130});
  MoveTo({150 + 65, 130});
  EXPECT_NEAR(stick->axisX(), 1, 1e-4);
  EXPECT_NEAR(stick->axisY(), 0, 1e-4);
  // 400 is far beyond the radius of 65, yet the axis stops at -1.
  MoveTo({150, 130 - 400});  // far below: clamped to the rim
  EXPECT_NEAR(stick->axisY(), -1, 1e-4);
  // Inside the rim the axis grows with distance: 20 / 65 is about 0.31 on each axis.
  MoveTo({150 + 20, 130 + 20});
  EXPECT_NEAR(stick->axisX(), 20 / 65.0f, 1e-4);
  // An offset of 4 is about 0.06 of the radius and reads as exactly zero, hence the exact
  // comparison.
  MoveTo({150 + 4, 130});  // inside the dead zone
  EXPECT_EQ(stick->axis(), Vec2{});
  Up({150 + 4, 130});
}

TEST_F(VirtualJoystickTest, MoveEndFiresOncePerReleaseAfterAMove) {
  Down({150, 130});
  MoveTo({190, 130});
  MoveTo({200, 140});
  Up({200, 140});
  EXPECT_EQ(moveEnds, 1);
  EXPECT_EQ(stick->axis(), Vec2{});
  // Idle frames after the release would show an event that repeats while nothing is touched.
  Frames(3);
  EXPECT_EQ(moveEnds, 1);
  Tap({150, 130});  // touched but never moved
  EXPECT_EQ(moveEnds, 1);
  Down({150, 130});
  MoveTo({100, 130});
  Up({100, 130});
  EXPECT_EQ(moveEnds, 2);
}

// The touch lands 250 right of and 170 above the centre, well outside the radius of 65.
TEST_F(VirtualJoystickTest, AFixedStickTakesOnlyTouchesOnItsBase) {
  Down({400, 300});
  MoveTo({450, 300});
  EXPECT_FALSE(stick->isTouched());
  EXPECT_EQ(stick->axis(), Vec2{});
  Up({450, 300});
  EXPECT_EQ(moveEnds, 0);
}

// The view is 854 wide, so x = 300 is in the left half and x = 600 is not. The base moves under
// the finger, and the axis is then measured from that new centre.
TEST_F(VirtualJoystickTest, AFollowingStickAppearsWhereATouchStartsInTheLeftHalf) {
  stick->setKind(VirtualJoystick::Kind::Following);
  stick->setVisible(false);
  EXPECT_FALSE(stick->background()->enabled());
  Down({300, 350});
  EXPECT_TRUE(stick->isTouched());
  EXPECT_NEAR(Centre().x, 300, 1e-3);
  EXPECT_NEAR(Centre().y, 350, 1e-3);
  EXPECT_TRUE(stick->background()->enabled());
  MoveTo({300, 350 + 65});
  EXPECT_NEAR(stick->axisY(), 1, 1e-4);
  Up({300, 350 + 65});
  EXPECT_EQ(moveEnds, 1);
  EXPECT_FALSE(stick->background()->enabled());
  EXPECT_NEAR(Centre().x, 150, 1e-3);  // home again
  // The right half of the screen is left to the buttons.
  Down({600, 200});
  EXPECT_FALSE(stick->isTouched());
  Up({600, 200});
}

// The image lies in the left half, where a following stick would otherwise take the touch.
TEST_F(VirtualJoystickTest, ATouchOnAnotherWidgetIsLeftToIt) {
  stick->setKind(VirtualJoystick::Kind::Following);
  ImageAt("pause", {60, 440}, {60, 60});
  Down({60, 440});
  EXPECT_FALSE(stick->isTouched());
  Up({60, 440});
}

// Switching off in mid-drag zeroes the axis at once, and the later release of that finger fires no
// move end.
TEST_F(VirtualJoystickTest, ADeactivatedStickReadsZeroAndIgnoresTouches) {
  Down({150, 130});
  MoveTo({200, 130});
  stick->setActivated(false);
  EXPECT_EQ(stick->axis(), Vec2{});
  MoveTo({210, 130});
  EXPECT_EQ(stick->axis(), Vec2{});
  Up({210, 130});
  EXPECT_EQ(moveEnds, 0);
  Down({150, 130});
  EXPECT_FALSE(stick->isTouched());
  Up({150, 130});
}

TEST_F(VirtualJoystickTest, AnchorsAtTheScreenCentreWithAnOffset) {
  stick->setAnchor(VirtualJoystick::Anchor::MiddleCenter);
  stick->setAnchorOffset({-200, -100});
  // The centre of the 854 x 480 view is (427, 240), and the offset is added to it, with y pointing
  // up.
  EXPECT_NEAR(Centre().x, 427 - 200, 1e-3);
  EXPECT_NEAR(Centre().y, 240 - 100, 1e-3);
}

TEST_F(VirtualJoystickTest, WorksWhileTheGameIsPaused) {
  eng::Time::setTimeScale(0);
  Down({150, 130});
  MoveTo({215, 130});
  EXPECT_NEAR(stick->axisX(), 1, 1e-4);
  Up({215, 130});
  EXPECT_EQ(moveEnds, 1);
}

TEST_F(VirtualJoystickTest, FollowsOnlyTheFingerThatGrabbedIt) {
  ImageAt("attack", {700, 100}, {80, 80});
  FingerDown(1, {150, 130});
  FingerMove(1, {150 + 65, 130});
  EXPECT_EQ(stick->touchPointer(), 1);
  // Repeated taps elsewhere must neither release the stick nor disturb the axis held by finger 1.
  for (int tap = 0; tap < 3; ++tap) {
    FingerDown(2, {700, 100});
    FingerUp(2, {700, 100});
    EXPECT_TRUE(stick->isTouched());
    EXPECT_NEAR(stick->axisX(), 1, 1e-4);
  }
  // A second finger landing on the stick itself does not take it over or move it.
  FingerDown(2, {150, 130 - 40});
  // Had the stick followed this finger, the axis would have swung to (0, -1).
  FingerMove(2, {150, 130 - 65});
  FingerUp(2, {150, 130 - 65});
  EXPECT_NEAR(stick->axisX(), 1, 1e-4);
  EXPECT_NEAR(stick->axisY(), 0, 1e-4);
  EXPECT_EQ(moveEnds, 0);
  FingerUp(1, {150 + 65, 130});
  EXPECT_FALSE(stick->isTouched());
  // -1 means that no finger holds the stick; pointer 0 is a valid finger.
  EXPECT_EQ(stick->touchPointer(), -1);
  EXPECT_EQ(stick->axis(), Vec2{});
  EXPECT_EQ(moveEnds, 1);
}

}  // namespace
