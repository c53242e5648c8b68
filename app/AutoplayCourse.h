#pragma once

#include <string>

#include "app/AutoplayPointer.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace app {

// The autoplay bot in the Training Yard's course: it does what the lesson on screen shows.
// Each lesson's hand points at its control, tapping it or dragging from it (the stick a
// little to the right, a potion from the pack onto a quick slot), and a notice's close button
// takes the hand first while the notice is up. The bot waits for the hand to settle on a
// shown control, makes the same gesture with its finger, and waits for the next hand; a
// gesture that changed nothing is made again after a while.
class AutoplayCourse {
 public:
  // Whether the course runs; while it does, the bot only follows its lessons.
  static bool Runs();

  // Looks at the hand and gestures; called once a frame while the course runs.
  void Frame(AutoplayPointer& finger);

 private:
  struct Lesson;

  bool Shown(Lesson& lesson) const;
  void Follow(const Lesson& lesson, AutoplayPointer& finger);

  eng::ObjectRef hand_;       // the hand followed last
  std::string path_;          // and the control it showed (a notice takes it first)
  int handFrames_ = 0;        // frames it has been shown, settled on its control
  int sinceGesture_ = 10000;  // frames since the bot last gestured at it
};

}  // namespace app
