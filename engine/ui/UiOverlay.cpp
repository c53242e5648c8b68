#include "engine/ui/UiOverlay.h"

#include "engine/core/Guard.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/GuiLabel.h"

namespace eng {

void UiOverlay::Ensure() {
  Renderer* renderer = Renderer::Current();
  if (!renderer || renderer->id() == registeredRenderer_) return;
  registeredRenderer_ = renderer->id();
  renderer->AddOverlay(kOrder, [](Renderer& r) { DrawAll(r); });
}

void UiOverlay::DrawAll(Renderer& renderer) {
  for (Canvas* canvas : Canvas::RootCanvases()) {
    Guarded(canvas, "draw", [&] { canvas->Draw(renderer); });
  }
  GuardedNamed("-", "GuiLabel", "draw", [&] { GuiLabel::DrawPending(renderer); });
}

}  // namespace eng
