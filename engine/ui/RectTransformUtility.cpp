/*
 * Maps points between world, screen and a rectangle's own space. World points pass through the
 * camera to the screen first, and from there into the rectangle by its inverse transform.
 */
#include "engine/ui/RectTransformUtility.h"

#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace eng {

bool RectTransformUtility::ScreenPointToLocalPointInRectangle(const RectTransform& rect,
                                                              Vec2 screenPoint, Vec2& localPoint) {
  // On failure the output is left as it was, so callers must check the result before using the
  // point.
  if (rect.IsCollapsed()) return false;
  localPoint = rect.transform().InverseTransformPoint({screenPoint.x, screenPoint.y, 0}).xy();
  return true;
}

bool RectTransformUtility::ScreenPointToWorldPointInRectangle(const RectTransform& rect,
                                                              Vec2 screenPoint, Vec3& worldPoint) {
  if (rect.IsCollapsed()) return false;
  worldPoint = {screenPoint.x, screenPoint.y, rect.transform().position().z};
  return true;
}

bool RectTransformUtility::RectangleContainsScreenPoint(const RectTransform& rect,
                                                        Vec2 screenPoint) {
  return rect.ContainsWorldPoint(screenPoint);
}

Vec2 RectTransformUtility::WorldToScreenPoint(const Camera* camera, Vec3 world) {
  // Without a camera the point is taken as already on the screen, as canvas world points are.
  return camera ? camera->WorldToScreenPoint(world).xy() : world.xy();
}

bool RectTransformUtility::WorldToLocalPointInRectangle(const Camera* camera, Vec3 world,
                                                        const RectTransform& rect,
                                                        Vec2& localPoint) {
  return ScreenPointToLocalPointInRectangle(rect, WorldToScreenPoint(camera, world), localPoint);
}

Vec2 RectTransformUtility::NormalisedViewToScreenPoint(Vec2 n) {
  // Only y flips: with a reference of 854 x 480, (0.5, 0.25) becomes (427, 360).
  return {n.x * Canvas::kReferenceWidth, (1 - n.y) * Canvas::kReferenceHeight};
}

Vec2 RectTransformUtility::ScreenPointToNormalisedView(Vec2 p) {
  return {p.x / Canvas::kReferenceWidth, 1 - p.y / Canvas::kReferenceHeight};
}

}  // namespace eng
