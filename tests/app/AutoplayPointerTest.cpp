#include <gtest/gtest.h>

#include <vector>

#include "app/AutoplayPointer.h"
#include "engine/input/Input.h"

namespace {

using Action = eng::Input::PointerAction;

struct Heard {
  int frame;
  Action action;
  eng::Vec2 at;
};

// Plays the finger for `frames` frames and returns the pointer events it sent, by frame.
class FingerRun {
 public:
  FingerRun() {
    eng::Input::SetObserver({{}, [this](int pointer, Action action, eng::Vec2 at) {
                               EXPECT_EQ(pointer, eng::Input::kMousePointer);
                               heard.push_back({frame_, action, at});
                             }});
  }
  ~FingerRun() {
    eng::Input::SetObserver({});
    eng::Input::PointerEvent(Action::Up, {});  // no pointer held into the next test
  }
  void Play(app::AutoplayPointer& finger, int frames) {
    for (int i = 0; i < frames; ++i) {
      ++frame_;
      finger.Frame();
    }
  }

  std::vector<Heard> heard;

 private:
  int frame_ = 0;
};

void ExpectEvents(const std::vector<Heard>& heard, const std::vector<Heard>& expected) {
  ASSERT_EQ(heard.size(), expected.size());
  for (size_t i = 0; i < expected.size(); ++i) {
    EXPECT_EQ(heard[i].frame, expected[i].frame) << "event " << i;
    EXPECT_EQ(heard[i].action, expected[i].action) << "event " << i;
    EXPECT_FLOAT_EQ(heard[i].at.x, expected[i].at.x) << "event " << i;
    EXPECT_FLOAT_EQ(heard[i].at.y, expected[i].at.y) << "event " << i;
  }
}

// A tap is down one frame and up the next; a drag holds where it pressed (a potion lifts after
// five frames of it), moves in even steps and lifts where it ends; a gesture asked for while
// another is under way follows it.
TEST(AutoplayPointer, GesturesPlayFrameByFrameInOrder) {
  app::AutoplayPointer finger;
  FingerRun run;
  finger.Tap({0.5f, 0.5f});
  finger.Drag({0.2f, 0.4f}, {0.2f, 0.7f}, 6, 3);
  finger.Tap({0.9f, 0.1f});
  EXPECT_TRUE(finger.Busy());
  run.Play(finger, 20);
  EXPECT_FALSE(finger.Busy());
  ExpectEvents(run.heard, {
                              {1, Action::Down, {0.5f, 0.5f}},
                              {2, Action::Up, {0.5f, 0.5f}},
                              {3, Action::Down, {0.2f, 0.4f}},
                              {9, Action::Move, {0.2f, 0.5f}},
                              {10, Action::Move, {0.2f, 0.6f}},
                              {11, Action::Move, {0.2f, 0.7f}},
                              {12, Action::Up, {0.2f, 0.7f}},
                              {13, Action::Down, {0.9f, 0.1f}},
                              {14, Action::Up, {0.9f, 0.1f}},
                          });
  EXPECT_EQ(finger.Idle(), 20 - 14);
}

}  // namespace
