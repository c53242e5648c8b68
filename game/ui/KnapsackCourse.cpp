#include "game/ui/KnapsackCourse.h"

#include "engine/core/GameObject.h"
#include "engine/core/SeamRef.h"
#include "engine/core/Transform.h"
#include "game/level/GameManager.h"

namespace wf {

bool KnapsackCourse::IsCourse() {
  GameManager* level = GameManager::Instance();
  return level && level->isCourse;
}

void KnapsackCourse::Report(void (KnapsackCourse::*hook)()) {
  if (!IsCourse()) return;
  if (auto course = eng::SeamRef<KnapsackCourse>::Find()) (course.get()->*hook)();
}

bool KnapsackCourse::HoldsPotionTap() {
  if (!IsCourse()) return false;
  auto course = eng::SeamRef<KnapsackCourse>::Find();
  return course && course.component()->transform().childCount() > kHeldAboveChildren;
}

}  // namespace wf
