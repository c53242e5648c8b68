/*
 * Passes the knapsack screens' actions to the object that plays the course, and lets that course
 * hold back potion taps.
 */
#include "game/ui/KnapsackCourse.h"

#include "engine/core/SeamRef.h"
#include "game/level/GameManager.h"

namespace wf {

bool KnapsackCourse::IsCourse() {
  return GameManager::CourseRuns();
}

void KnapsackCourse::Report(void (KnapsackCourse::*hook)()) {
  if (!IsCourse()) return;
  if (auto course = eng::SeamRef<KnapsackCourse>::Find()) (course.get()->*hook)();
}

bool KnapsackCourse::HoldsPotionTap() {
  if (!IsCourse()) return false;
  auto course = eng::SeamRef<KnapsackCourse>::Find();
  // Four boxes left hold the tap, three let it through.
  return course && course->TipBoxesLeft() > kHeldAboveChildren;
}

}  // namespace wf
