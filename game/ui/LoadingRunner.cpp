/*
 * Places its object each frame by the bar's fill.
 */
#include "game/ui/LoadingRunner.h"

#include "engine/core/Transform.h"
#include "engine/ui/Image.h"

namespace wf {

void LoadingRunner::Update() {
  if (!bar) return;
  eng::Vec3 at = transform().localPosition();
  // From -200 to 200, a fill of 0.25 gives -100.
  at.x = fromX + (toX - fromX) * bar->GetFillAmount();
  transform().setLocalPosition(at);
}

}  // namespace wf
