#include "app/AutoplayCourse.h"

#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/ui/RectTransform.h"
#include "game/common/PlayHud.h"
#include "game/level/GameManager.h"
#include "game/ui/CoursePointer.h"

namespace app {
namespace {

// A hand is followed once it has been shown this long (the knapsack slides in under it), a
// gesture is made again when the hand is still there this long after it.
constexpr int kSettleFrames = 20;
constexpr int kRetryFrames = 90;
// A drag holds until a potion lifts (five frames), then carries it at a hand's pace.
constexpr int kDragHold = 10;
constexpr int kDragMove = 30;

std::string Control(const std::string& path) {
  return path.substr(path.rfind('/') + 1);
}

// A distance in the canvas's pixels, in the pointer's part of the screen (y down).
eng::Vec2 OnScreen(eng::Vec2 canvasPixels) {
  eng::GameObject* canvas = eng::GameObject::Find(wf::PlayHud::kCanvas);
  eng::RectTransform* rect = canvas ? canvas->GetComponent<eng::RectTransform>() : nullptr;
  if (!rect) return {};
  const auto corners = rect->GetWorldCorners();
  const eng::Vec2 size = (corners[2] - corners[0]).xy();
  if (size.x <= 0 || size.y <= 0) return {};
  return {canvasPixels.x / size.x, -canvasPixels.y / size.y};
}

}  // namespace

// What the hand on screen shows: a tap on `tap`, or a drag from `from` to `to`.
struct AutoplayCourse::Lesson {
  eng::GameObject* hand = nullptr;
  std::string path;  // the control under the hand
  bool drag = false;
  eng::Vec2 at;
  eng::Vec2 to;
};

bool AutoplayCourse::Runs() {
  return wf::GameManager::CourseRuns();
}

void AutoplayCourse::Frame(AutoplayPointer& finger) {
  ++sinceGesture_;
  Lesson lesson;
  if (!Shown(lesson)) {
    hand_ = nullptr;
    handFrames_ = 0;
    return;
  }
  if (lesson.hand != hand_.get() || lesson.path != path_) {
    hand_ = lesson.hand;
    path_ = lesson.path;
    handFrames_ = 0;
    sinceGesture_ = kRetryFrames;  // a new hand: one gesture as soon as it has settled
  }
  if (++handFrames_ < kSettleFrames || finger.Busy() || finger.Idle() < kSettleFrames) return;
  if (sinceGesture_ < kRetryFrames) return;
  Follow(lesson, finger);
  sinceGesture_ = 0;
}

// The one hand the course shows now, with its ring round a shown control.
bool AutoplayCourse::Shown(Lesson& lesson) const {
  for (wf::CoursePointer* pointer : eng::World::Instance().FindObjectsOfType<wf::CoursePointer>()) {
    eng::Transform* ring = pointer->transform().Find(wf::CoursePointer::kRing);
    if (!ring || !ring->gameObject().activeSelf()) continue;
    std::optional<eng::Vec2> first = AutoplayPointer::Centre(pointer->first);
    if (!pointer->first.empty() && first) {
      lesson = {&pointer->gameObject(), pointer->first, false, *first, *first};
      return true;
    }
    std::optional<eng::Vec2> at = AutoplayPointer::Centre(pointer->target);
    if (!at) continue;
    lesson = {&pointer->gameObject(), pointer->target, pointer->drag, *at, *at};
    if (pointer->drag) {
      std::optional<eng::Vec2> to =
          pointer->dragTo.empty() ? std::nullopt : AutoplayPointer::Centre(pointer->dragTo);
      lesson.to = to ? *to : *at + OnScreen(pointer->dragBy);
    }
    return true;
  }
  return false;
}

void AutoplayCourse::Follow(const Lesson& lesson, AutoplayPointer& finger) {
  if (lesson.drag) {
    finger.Drag(lesson.at, lesson.to, kDragHold, kDragMove);
  } else {
    finger.Tap(lesson.at);
  }
  eng::log::Event("autoplay", {{"do", "course"},
                               {"what", (lesson.drag ? "drag " : "tap ") + Control(lesson.path)}});
}

}  // namespace app
