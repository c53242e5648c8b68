/*
 * Drives eng::Input with hand-made key, stick, pointer and finger events and checks what the game
 * would read back. A test opens a frame with BeginFrame, feeds events, then queries; the next
 * BeginFrame drops the one-frame press and release marks but keeps what is held. The axis cases
 * and the key-name test skip BeginFrame, since they read no such marks. Input keeps its state
 * statically, so the fixture resets it around each test.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/input/Input.h"

namespace {

using eng::Input;

class InputTest : public ::testing::Test {
 protected:
  void SetUp() override { Input::Reset(); }
  void TearDown() override { Input::Reset(); }
};

TEST_F(InputTest, PressedAndReleasedLastOneFrameWhileHeldLastsUntilRelease) {
  const Input::Key j = SDL_SCANCODE_J;
  Input::BeginFrame();
  Input::KeyEvent(j, true);
  EXPECT_TRUE(Input::GetKeyDown(j));
  EXPECT_TRUE(Input::GetKey(j));
  Input::BeginFrame();
  Input::KeyEvent(j, true);  // the keyboard's auto-repeat is no new press
  EXPECT_FALSE(Input::GetKeyDown(j));
  EXPECT_TRUE(Input::GetKey(j));
  Input::BeginFrame();
  Input::KeyEvent(j, false);
  EXPECT_TRUE(Input::GetKeyUp(j));
  EXPECT_FALSE(Input::GetKey(j));
  Input::BeginFrame();
  EXPECT_FALSE(Input::GetKeyUp(j));
}

TEST_F(InputTest, ATapWithinOneFrameIsSeenPressedAndReleased) {
  // A scripted tap presses and releases before the game reads the keys.
  Input::BeginFrame();
  Input::KeyEvent(SDL_SCANCODE_G, true);
  // The release must not wipe the press mark: both marks stand until the next BeginFrame, and just
  // the held state is back to false.
  Input::KeyEvent(SDL_SCANCODE_G, false);
  EXPECT_TRUE(Input::GetKeyDown(SDL_SCANCODE_G));
  EXPECT_TRUE(Input::GetKeyUp(SDL_SCANCODE_G));
  EXPECT_FALSE(Input::GetKey(SDL_SCANCODE_G));
}

TEST_F(InputTest, KeysAreFoundByTheirNames) {
  EXPECT_EQ(Input::KeyFromName("G"), SDL_SCANCODE_G);
  EXPECT_EQ(Input::KeyFromName("Keypad 1"), SDL_SCANCODE_KP_1);
  EXPECT_EQ(Input::KeyFromName("Left"), SDL_SCANCODE_LEFT);
  EXPECT_EQ(Input::KeyFromName("no such key"), SDL_SCANCODE_UNKNOWN);
  Input::KeyEvent(SDL_SCANCODE_UNKNOWN, true);  // ignored, not an out-of-range write
  EXPECT_FALSE(Input::GetKey(SDL_SCANCODE_UNKNOWN));
  // An index five past the end of the scancode range must read as not held.
  EXPECT_FALSE(Input::GetKey(static_cast<Input::Key>(SDL_NUM_SCANCODES + 5)));
}

struct AxisCase {
  // Also becomes the test's name suffix, so GoogleTest needs it to be unique and free of spaces
  // and punctuation.
  const char* name;
  std::vector<Input::Key> held;
  eng::Vec2 stick;
  float horizontal;
  float vertical;
};

class Axes : public InputTest, public ::testing::WithParamInterface<AxisCase> {};

// A key counts as 1 or -1, the stick is added and the sum is clamped: D with a stick of 0.5 makes
// 1.5, cut to 1, while D against -0.75 leaves 0.25. Up with S cancels to 0, and Down with S stays
// at -1 instead of -2.
TEST_P(Axes, ComeFromArrowsWasdAndTheStickWithinMinusOneToOne) {
  const AxisCase& c = GetParam();
  for (Input::Key key : c.held) Input::KeyEvent(key, true);
  Input::SetStick(c.stick);
  EXPECT_FLOAT_EQ(Input::GetAxis("Horizontal"), c.horizontal);
  EXPECT_FLOAT_EQ(Input::GetAxis("Vertical"), c.vertical);
  // The raw axis gives the same number: GetAxis shows no smoothing over time, so a key counts in
  // full at once.
  EXPECT_FLOAT_EQ(Input::GetAxisRaw("Horizontal"), c.horizontal);
  EXPECT_EQ(Input::GetAxis("Mouse X"), 0) << "an axis the game never binds";
}

INSTANTIATE_TEST_SUITE_P(
    Keys, Axes,
    ::testing::Values(AxisCase{"none", {}, {}, 0, 0},
                      AxisCase{"right", {SDL_SCANCODE_RIGHT}, {}, 1, 0},
                      AxisCase{"a", {SDL_SCANCODE_A}, {}, -1, 0},
                      AxisCase{"upAndS", {SDL_SCANCODE_UP, SDL_SCANCODE_S}, {}, 0, 0},
                      AxisCase{"wAndLeft", {SDL_SCANCODE_W, SDL_SCANCODE_LEFT}, {}, -1, 1},
                      AxisCase{
                          "arrowAndLetterAlike", {SDL_SCANCODE_DOWN, SDL_SCANCODE_S}, {}, 0, -1},
                      AxisCase{"stickAlone", {}, {0.5f, -0.25f}, 0.5f, -0.25f},
                      AxisCase{"stickAndKeyClamped", {SDL_SCANCODE_D}, {0.5f, 0}, 1, 0},
                      AxisCase{"stickAgainstKey", {SDL_SCANCODE_D}, {-0.75f, 0}, 0.25f, 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(InputTest, ThePointerPressesMovesAndReleasesAtItsPosition) {
  Input::BeginFrame();
  Input::PointerEvent(Input::PointerAction::Down, {0.25f, 0.5f});
  EXPECT_TRUE(Input::PointerDown());
  EXPECT_TRUE(Input::PointerHeld());
  Input::BeginFrame();
  Input::PointerEvent(Input::PointerAction::Move, {0.3f, 0.6f});
  EXPECT_FALSE(Input::PointerDown());
  EXPECT_TRUE(Input::PointerHeld());
  EXPECT_EQ(Input::PointerPosition(), (eng::Vec2{0.3f, 0.6f}));
  Input::BeginFrame();
  // The release carries its own position, 0.35 after a last move to 0.3, and must store it as well
  // as end the hold.
  Input::PointerEvent(Input::PointerAction::Up, {0.35f, 0.6f});
  EXPECT_TRUE(Input::PointerUp());
  EXPECT_FALSE(Input::PointerHeld());
  EXPECT_EQ(Input::PointerPosition(), (eng::Vec2{0.35f, 0.6f}));
  Input::BeginFrame();
  EXPECT_FALSE(Input::PointerUp());
}

}  // namespace

namespace {

using Action = Input::PointerAction;

TEST_F(InputTest, FingersTakeFreePointersFromOneAndGiveThemBackWhenTheyLift) {
  Input::BeginFrame();
  // The return value is the pointer number the finger was given, or -1 for none; ids such as 700
  // and 42 are mere labels and set no order.
  EXPECT_EQ(Input::FingerEvent(700, Action::Down, {0.1f, 0.8f}), 1);
  EXPECT_EQ(Input::FingerEvent(42, Action::Down, {0.9f, 0.8f}), 2);
  EXPECT_TRUE(Input::GetPointer(1).down && Input::GetPointer(1).held);
  EXPECT_TRUE(Input::GetPointer(2).held);
  EXPECT_FALSE(Input::PointerHeld()) << "pointer 0 is the mouse's, never a finger's";

  Input::BeginFrame();
  EXPECT_EQ(Input::FingerEvent(700, Action::Move, {0.2f, 0.7f}), 1);
  EXPECT_EQ(Input::GetPointer(1).position, (eng::Vec2{0.2f, 0.7f}));
  EXPECT_EQ(Input::GetPointer(2).position, (eng::Vec2{0.9f, 0.8f}));
  EXPECT_EQ(Input::FingerEvent(700, Action::Up, {0.25f, 0.7f}), 1);
  EXPECT_TRUE(Input::GetPointer(1).up);
  EXPECT_FALSE(Input::GetPointer(1).held);
  // Pointer 1 still has its release to deliver this frame: a new finger takes another one.
  EXPECT_EQ(Input::FingerEvent(5, Action::Down, {0.5f, 0.5f}), 3);

  Input::BeginFrame();
  // Pointer 1 delivered its release last frame, so it is free again and goes to finger 6; fingers
  // 42 and 5 still hold 2 and 3.
  EXPECT_EQ(Input::FingerEvent(6, Action::Down, {0.4f, 0.5f}), 1);
  EXPECT_EQ(Input::FingerEvent(999, Action::Move, {0.4f, 0.5f}), -1) << "an unknown finger";
  EXPECT_EQ(Input::FingerEvent(999, Action::Up, {0.4f, 0.5f}), -1);
  EXPECT_EQ(Input::FingerEvent(42, Action::Down, {0.8f, 0.8f}), 2) << "a finger keeps its pointer";
}

TEST_F(InputTest, NineFingersAtMostAndPointersOutOfRangeNeverTouch) {
  Input::BeginFrame();
  // Pointer 0 is left out, so kMaxPointers - 1 fingers fit, taking numbers in rising order; the
  // next finger finds none free.
  for (int i = 1; i < Input::kMaxPointers; ++i)
    EXPECT_EQ(Input::FingerEvent(100 + i, Action::Down, {0.5f, 0.5f}), i);
  EXPECT_EQ(Input::FingerEvent(200, Action::Down, {0.5f, 0.5f}), -1);
  Input::PointerEvent(Input::kMaxPointers, Action::Down, {0.5f, 0.5f});  // ignored
  Input::PointerEvent(-1, Action::Down, {0.5f, 0.5f});
  EXPECT_FALSE(Input::GetPointer(Input::kMaxPointers).held);
  EXPECT_FALSE(Input::GetPointer(-1).down);
  // Finger 200 was refused above, so getting pointer 1 afterwards shows that Reset drops the
  // finger bindings along with the held states.
  Input::Reset();
  for (int i = 0; i < Input::kMaxPointers; ++i) EXPECT_FALSE(Input::GetPointer(i).held);
  EXPECT_EQ(Input::FingerEvent(200, Action::Down, {0.5f, 0.5f}), 1) << "Reset frees the fingers";
}

}  // namespace
