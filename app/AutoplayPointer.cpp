/*
 * Turns taps and drags into a queue of pointer events stamped with frame numbers, which a call
 * made once a frame sends to the input system as they fall due.
 */
#include "app/AutoplayPointer.h"

#include "engine/ui/UiPath.h"

namespace app {

using Action = eng::Input::PointerAction;

std::optional<eng::Vec2> AutoplayPointer::Centre(const std::string& path) {
  std::string why;
  return eng::UiPath::Centre(path, &why);
}

// A gesture starts on the next frame the finger plays, after whatever is under way.
void AutoplayPointer::Tap(eng::Vec2 at) {
  const long long start = steps_.empty() ? frame_ + 1 : steps_.back().frame + 1;
  steps_.push_back({start, Action::Down, at});
  steps_.push_back({start + 1, Action::Up, at});
}

// With a hold of 10 and a move of 30 queued at idle frame 100, Down falls on 101, the moves on 111
// to 140 and Up on 141.
void AutoplayPointer::Drag(eng::Vec2 from, eng::Vec2 to, int holdFrames, int moveFrames) {
  long long at = steps_.empty() ? frame_ + 1 : steps_.back().frame + 1;
  steps_.push_back({at, Action::Down, from});
  at += holdFrames;
  for (int step = 1; step <= moveFrames; ++step) {
    const float part = static_cast<float>(step) / static_cast<float>(moveFrames);
    steps_.push_back({at++, Action::Move, from + (to - from) * part});
  }
  steps_.push_back({at, Action::Up, to});
}

void AutoplayPointer::Frame() {
  ++frame_;
  // Frame numbers only rise along the queue, so checking the front is enough.
  while (!steps_.empty() && steps_.front().frame <= frame_) {
    eng::Input::PointerEvent(steps_.front().action, steps_.front().at);
    steps_.pop_front();
    lastEvent_ = frame_;
  }
}

}  // namespace app
