#pragma once

#include "engine/core/Math.h"

namespace eng {

class Camera;
class RectTransform;

// Conversions between the world (through a camera), the screen and UI rectangles: floating
// health bars and numbers place themselves over fighters with them, dragged icons follow the
// pointer. Screen points are view pixels from the bottom-left, y up (the camera's screen
// points); canvases draw over the screen, so a screen point is also a canvas world point.
class RectTransformUtility {
 public:
  // A screen point in the rectangle's own space (relative to its pivot, y up). False when the
  // rectangle is scaled to zero along an axis (it has no inside to map to).
  static bool ScreenPointToLocalPointInRectangle(const RectTransform& rect, Vec2 screenPoint,
                                                 Vec2& localPoint);
  // A screen point on the rectangle's plane in world space (its world z).
  static bool ScreenPointToWorldPointInRectangle(const RectTransform& rect, Vec2 screenPoint,
                                                 Vec3& worldPoint);
  static bool RectangleContainsScreenPoint(const RectTransform& rect, Vec2 screenPoint);
  // A world point on the screen through a camera; without one the point's x and y.
  static Vec2 WorldToScreenPoint(const Camera* camera, Vec3 world);
  // A world point through the camera into the rectangle's own space: where a floating bar
  // goes among the rectangle's children to sit over a fighter.
  static bool WorldToLocalPointInRectangle(const Camera* camera, Vec3 world,
                                           const RectTransform& rect, Vec2& localPoint);
  // A screen point of the pointer input (normalised view, 0 .. 1 from the top-left).
  static Vec2 NormalisedViewToScreenPoint(Vec2 normalised);
  // The other way: a screen point as the pointer input gives it.
  static Vec2 ScreenPointToNormalisedView(Vec2 screenPoint);
};

}  // namespace eng
