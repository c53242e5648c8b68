/*
 * Once a frame this reads the state of the pause panel and the knapsack, then walks the tips in
 * order and gives the screen to the first that fits. Objects are looked up by path and kept in
 * refs, so a failed lookup is tried again next frame.
 */
#include "game/ui/CourseTipFocus.h"

#include "engine/core/Transform.h"
#include "engine/ui/RectTransform.h"
#include "game/common/PlayHud.h"

namespace wf {
namespace {

eng::Vec2 CentreOf(eng::RectTransform& rect) {
  const auto corners = rect.GetWorldCorners();
  return ((corners[0] + corners[2]) * 0.5f).xy();
}

// The comparisons are strict, so a point exactly on an edge counts as outside.
bool Inside(eng::Vec2 point, eng::RectTransform& area) {
  const auto corners = area.GetWorldCorners();
  return point.x > corners[0].x && point.x < corners[2].x && point.y > corners[0].y &&
         point.y < corners[2].y;
}

}  // namespace

// The knapsack screen covers the fight: it is shown with its centre inside the view (it slides
// in from out of view).
bool CourseTipFocus::KnapsackOverFight() {
  if (!knapsack_) knapsack_ = PlayHud::Find(PlayHud::kKnapsackPath);
  if (!canvas_) canvas_ = eng::GameObject::Find(PlayHud::kCanvas);
  eng::GameObject* knapsack = knapsack_.get();
  eng::GameObject* canvas = canvas_.get();
  if (!knapsack || !canvas || !knapsack->activeInHierarchy()) return false;
  eng::RectTransform* screen = knapsack->GetComponent<eng::RectTransform>();
  eng::RectTransform* view = canvas->GetComponent<eng::RectTransform>();
  return screen && view && Inside(CentreOf(*screen), *view);
}

bool CourseTipFocus::Paused() {
  if (!pause_) pause_ = PlayHud::Find(PlayHud::kPausePanelPath);
  return pause_ && pause_->activeInHierarchy();
}

// A box already marked for destruction no longer counts, even while its ref still holds.
bool CourseTipFocus::Up(const Tip& tip) {
  return tip.box && !tip.box->destroyRequested() && tip.box->activeSelf();
}

void CourseTipFocus::LateUpdate() {
  const bool paused = Paused();
  const bool knapsack = KnapsackOverFight();
  bool shown = false;
  for (const Tip& tip : tips) {
    if (!Up(tip) || !tip.view) continue;
    // With a fight tip and a later knapsack tip both up and the knapsack open, the first gets
    // false and the second true.
    const bool show = !shown && !paused && tip.overKnapsack == knapsack;
    if (tip.view->activeSelf() != show) tip.view->SetActive(show);
    shown = shown || show;
  }
}

}  // namespace wf
