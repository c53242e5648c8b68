/*
 * Ensure can be called repeatedly: it does nothing without a current renderer or when that
 * renderer's id is already listed.
 */
#include "engine/ui/UiOverlay.h"

#include <algorithm>

#include "engine/core/Guard.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/GuiLabel.h"

namespace eng {

void UiOverlay::Ensure() {
  Renderer* renderer = Renderer::Current();
  if (!renderer) return;
  if (std::find(registered_.begin(), registered_.end(), renderer->id()) != registered_.end())
    return;
  registered_.push_back(renderer->id());
  renderer->AddOverlay(kOrder, [](Renderer& r) { DrawAll(r); });
}

void UiOverlay::DrawAll(Renderer& renderer) {
  for (Canvas* canvas : Canvas::RootCanvases()) {
    // Each canvas has its own guard, so one that throws does not keep the later canvases or the
    // labels from drawing.
    Guarded(canvas, "draw", [&] { canvas->Draw(renderer); });
  }
  GuardedNamed("-", "GuiLabel", "draw", [&] { GuiLabel::DrawPending(renderer); });
}

}  // namespace eng
