/*
 * Walks the root canvases and their graphics in reverse order and returns the first graphic that
 * Accepts lets through, so what is drawn on top wins; null means nothing was hit.
 */
#include "engine/ui/UiRaycaster.h"

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RaycastFilter.h"
#include "engine/ui/RectTransform.h"

namespace eng {

bool UiRaycaster::Accepts(const Graphic& graphic, Vec2 point) {
  if (!graphic.raycastTarget() || !graphic.rectTransform().ContainsWorldPoint(point)) return false;
  for (const Transform* t = &graphic.transform(); t; t = t->parent()) {
    const GameObject& object = t->gameObject();
    for (const auto& c : object.components()) {
      const auto* filter = dynamic_cast<const RaycastFilter*>(c.get());
      // Disabled or inactive filters have no say, while a single refusal by an active one is
      // final.
      if (!filter || !c->isActiveAndEnabled()) continue;
      if (!filter->IsRaycastLocationValid(point)) return false;
    }
    // The break comes after the filter loop, so filters on the root canvas's own object still
    // count; a nested canvas does not end the climb.
    if (object.GetComponent<Canvas>() && object.GetComponent<Canvas>()->isRootCanvas()) break;
  }
  return true;
}

Graphic* UiRaycaster::Raycast(Vec2 point) {
  std::vector<Canvas*> canvases = Canvas::RootCanvases();
  std::vector<Graphic*> graphics;
  for (auto c = canvases.rbegin(); c != canvases.rend(); ++c) {
    graphics.clear();
    Canvas::CollectGraphics((*c)->transform(), graphics);
    for (auto g = graphics.rbegin(); g != graphics.rend(); ++g) {
      if (Accepts(**g, point)) return *g;
    }
  }
  return nullptr;
}

}  // namespace eng
