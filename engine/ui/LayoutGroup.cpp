/*
 * Stacks a UI element's children along one axis by writing their local positions, with a running
 * offset from the start edge. It does nothing when the element has no RectTransform.
 */
#include "engine/ui/LayoutGroup.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/RectTransform.h"

namespace eng {

void LayoutGroup::Arrange() {
  RectTransform* own = gameObject().GetComponent<RectTransform>();
  if (!own) return;
  const RectTransform::Rect area = own->rect();
  const bool vertical = axis_ == Axis::Vertical;
  float offset = padding_;
  for (Transform* child : transform().children()) {
    GameObject& object = child->gameObject();
    // Skipped children take no room, so the later ones close the gap.
    if (!object.activeSelf() || object.destroyRequested()) continue;
    RectTransform* rect = object.GetComponent<RectTransform>();
    if (!rect) continue;
    const Vec3 scale = child->localScale();
    const Vec2 size{rect->size().x * std::fabs(scale.x), rect->size().y * std::fabs(scale.y)};
    const Vec2 pivot = rect->pivot();
    Vec3 at = child->localPosition();
    if (vertical) {
      at.x = area.center().x + (pivot.x - 0.5f) * size.x;
      // With the top at 100, padding 10, height 40 and pivot 0.5, the first child lands at 70.
      at.y = area.yMax() - offset - size.y * (1 - pivot.y);
      offset += size.y + spacing_;
    } else {
      at.x = area.x + offset + size.x * pivot.x;
      at.y = area.center().y + (pivot.y - 0.5f) * size.y;
      offset += size.x + spacing_;
    }
    child->setLocalPosition(at);
  }
}

}  // namespace eng
