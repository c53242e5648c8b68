/*
 * Drives buttons, toggles, toggle groups and sliders through simulated pointer input and checks
 * their state, tint and listener calls. The fixture's helpers build each widget on an Image placed
 * by its centre in screen points, so a test taps a widget at the point it was created with. A tap
 * takes two frames, one for the press and one for the release, and results are read straight after
 * it.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

#include "UiFixture.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"

namespace {

using eng::Vec2;

class WidgetsTest : public test::UiFixture {
 protected:
  // No target graphic is set here, yet the shading test dereferences targetGraphic(), so it relies
  // on the button having one once it is added to an object with an Image.
  eng::Button& MakeButton(const char* name, Vec2 at) {
    eng::Image& image = ImageAt(name, at, {80, 40});
    return image.gameObject().AddComponent<eng::Button>();
  }
  eng::Toggle& MakeToggle(const char* name, Vec2 at, eng::ToggleGroup* group) {
    eng::Image& box = ImageAt(name, at, {40, 40});
    eng::Image& check = ImageAt("check", at, {30, 30}, &box.transform());
    // The mark covers the middle of the box, just where the tests tap, so it is taken out of
    // pointer hits and the box that carries the toggle receives them.
    check.setRaycastTarget(false);
    auto& t = box.gameObject().AddComponent<eng::Toggle>();
    t.setGraphic(&check);
    t.setGroup(group);
    return t;
  }
};

TEST_F(WidgetsTest, AButtonClicksOnlyWhileUsable) {
  eng::Button& button = MakeButton("ok", {100, 100});
  int clicks = 0;
  button.onClick.AddListener([&] { ++clicks; });
  Tap({100, 100});
  EXPECT_EQ(clicks, 1);
  button.setInteractable(false);
  Tap({100, 100});
  // Made interactable again first, so that the next tap tests the disabled component alone.
  button.setInteractable(true);
  button.SetEnabled(false);
  Tap({100, 100});
  EXPECT_EQ(clicks, 1);
}

TEST_F(WidgetsTest, AButtonIsShadedWhilePressedAndDisabled) {
  eng::Button& button = MakeButton("ok", {100, 100});
  eng::Graphic& g = *button.targetGraphic();
  Down({100, 100});
  EXPECT_EQ(g.tint(), button.colors().pressed);
  MoveTo({400, 400});  // slid off: no longer shown pressed
  EXPECT_EQ(g.tint(), button.colors().normal);
  // The press ends before the button is disabled, so the last tint checked comes from the disabled
  // state alone.
  Up({400, 400});
  button.setInteractable(false);
  EXPECT_EQ(g.tint(), button.colors().disabled);
  // The colour set by code is untouched by the tint.
  EXPECT_EQ(g.GetColor(), eng::Color::White());
}

TEST_F(WidgetsTest, ListenersCanBeRemovedAndAFaultyOneDoesNotStopTheOthers) {
  eng::Button& button = MakeButton("ok", {100, 100});
  std::vector<int> calls;
  // Registered first, so the calls recorded by the two listeners after it show that the exception
  // did not end the round.
  button.onClick.AddListener([] { throw std::runtime_error("listener broke"); });
  int id = button.onClick.AddListener([&] { calls.push_back(1); });
  button.onClick.AddListener([&] { calls.push_back(2); });
  Tap({100, 100});
  EXPECT_EQ(calls, (std::vector<int>{1, 2}));
  EXPECT_TRUE(LogHas("listener broke"));
  button.onClick.RemoveListener(id);
  Tap({100, 100});
  EXPECT_EQ(calls, (std::vector<int>{1, 2, 2}));
  button.onClick.RemoveAllListeners();
  Tap({100, 100});
  EXPECT_EQ(calls.size(), 3u);
}

TEST_F(WidgetsTest, AListenerOwnedByADestroyedComponentIsSkipped) {
  eng::Button& button = MakeButton("ok", {100, 100});
  auto& owner = eng::GameObject::Create("owner").AddComponent<test::Recorder>(journal);
  int calls = 0;
  button.onClick.AddListener(owner, [&] { ++calls; });
  world().Destroy(owner.gameObject());
  // The destruction gets a frame to take effect before the tap.
  Frames(1);
  Tap({100, 100});
  EXPECT_EQ(calls, 0);
}

TEST_F(WidgetsTest, TogglesFlipAndShowTheirCheckMark) {
  eng::Toggle& t = MakeToggle("sound", {100, 100}, nullptr);
  std::vector<bool> heard;
  t.onValueChanged.AddListener([&](bool on) { heard.push_back(on); });
  EXPECT_EQ(t.graphic()->tint().a, 0);
  Tap({100, 100});
  EXPECT_TRUE(t.isOn());
  EXPECT_EQ(t.graphic()->tint().a, 1);
  Tap({100, 100});
  EXPECT_EQ(heard, (std::vector<bool>{true, false}));
  t.SetIsOnWithoutNotify(true);
  EXPECT_EQ(heard.size(), 2u);
}

// Toggles join through setGroup, not by parenting: MakeToggle puts both directly under the canvas.
TEST_F(WidgetsTest, AToggleGroupKeepsOneOn) {
  auto& groupObject = Element("modes", {200, 200}, {300, 100});
  auto& group = groupObject.AddComponent<eng::ToggleGroup>();
  eng::Toggle& fixed = MakeToggle("fixed", {100, 200}, &group);
  eng::Toggle& moving = MakeToggle("moving", {300, 200}, &group);
  fixed.setIsOn(true);
  Tap({300, 200});
  EXPECT_TRUE(moving.isOn());
  EXPECT_FALSE(fixed.isOn());
  Tap({300, 200});  // the only one on cannot be switched off by a click
  EXPECT_TRUE(moving.isOn());
  group.setAllowSwitchOff(true);
  Tap({300, 200});
  EXPECT_FALSE(group.AnyTogglesOn());
}

TEST_F(WidgetsTest, ASliderFollowsPressAndDrag) {
  eng::Image& track = ImageAt("volume", {200, 100}, {200, 20});  // x 100 .. 300
  auto& slider = track.gameObject().AddComponent<eng::Slider>();
  auto& fill = eng::RectTransform::Of(eng::GameObject::Create("fill", &track.transform()));
  fill.gameObject().AddComponent<eng::Image>().setRaycastTarget(false);
  fill.Stretch();
  slider.setFillRect(&fill);
  slider.setRange(0, 10);
  std::vector<float> heard;
  slider.onValueChanged.AddListener([&](float v) { heard.push_back(v); });
  Down({150, 100});
  // 150 is 50 points into a track 200 wide: a quarter of the range 0 to 10, so 2.5.
  EXPECT_NEAR(slider.value(), 2.5f, 1e-4);
  MoveTo({250, 100});
  MoveTo({500, 100});  // past the end: clamped
  Up({500, 100});
  EXPECT_NEAR(slider.value(), 10, 1e-4);
  // One call each for the press and the two moves; the release at the same point adds none.
  ASSERT_EQ(heard.size(), 3u);
  EXPECT_NEAR(heard[1], 7.5f, 1e-4);
  EXPECT_NEAR(fill.GetWorldRect().w, 200, 1e-3);
  slider.setWholeNumbers(true);
  slider.setValue(3.4f);
  EXPECT_EQ(slider.value(), 3);
  // 3.4 is rounded to 3, and 3/10 of the 200 point track is 60.
  EXPECT_NEAR(fill.GetWorldRect().w, 60, 1e-3);
}

}  // namespace
