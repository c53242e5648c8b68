#pragma once

#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace eng {

// An orthographic camera looking down the z axis at the x-y plane. Its transform's position
// (x, y) is the centre of the view; the orthographic size is half the view's height in world
// units. The view is always the renderer's 854 x 480 view pixels, so at size 2.4 one world
// unit is 100 view pixels. The camera's rotation is ignored (the game never turns it).
//
// Screen points are in view pixels from the BOTTOM-left corner, y up; viewport points are the
// same in 0 .. 1. Their z is the distance in front of the camera (world z - camera z).
class Camera : public Component {
 public:
  static constexpr const char* kMainTag = "MainCamera";
  static constexpr float kDefaultSize = 2.4f;

  // The first enabled camera tagged "MainCamera", else the first enabled camera (in the order
  // they were created); nullptr when none is enabled.
  static Camera* main();
  static std::vector<Camera*> allCameras();

  float orthographicSize() const { return orthographicSize_; }
  void setOrthographicSize(float size) { orthographicSize_ = size; }
  Color backgroundColor() const { return backgroundColor_; }
  void setBackgroundColor(Color color) { backgroundColor_ = color; }
  // Whether the renderer draws this camera's world at the view's own size and scales it to the
  // window once (the default: art made for the default zoom is copied texel for pixel), or at
  // the window's size, sprite by sprite (slower, and sharper where art is shown much smaller
  // or larger than it was drawn, as the gallery's sheets show it).
  bool drawsAtViewSize() const { return drawsAtViewSize_; }
  void setDrawsAtViewSize(bool atViewSize) { drawsAtViewSize_ = atViewSize; }

  // The view in screen pixels (the renderer's fixed view).
  static float pixelWidth();
  static float pixelHeight();
  static float aspect() { return pixelWidth() / pixelHeight(); }
  // View pixels per world unit at the current size.
  float pixelsPerUnit() const;

  Vec3 WorldToScreenPoint(Vec3 world) const;
  Vec3 ScreenToWorldPoint(Vec3 screen) const;
  Vec3 WorldToViewportPoint(Vec3 world) const;
  Vec3 ViewportToWorldPoint(Vec3 viewport) const;
  Vec3 ScreenToViewportPoint(Vec3 screen) const;
  Vec3 ViewportToScreenPoint(Vec3 viewport) const;
  // World x of the screen's left edge (screen x 0) and right edge (screen x = pixelWidth).
  float leftEdgeX() const;
  float rightEdgeX() const;
  float bottomEdgeY() const;
  float topEdgeY() const;

  void OnEnable() override;

 private:
  static inline std::vector<std::weak_ptr<Camera>> cameras_;  // in order of first enabling
  float orthographicSize_ = kDefaultSize;
  Color backgroundColor_{0.19f, 0.30f, 0.47f, 1};
  bool drawsAtViewSize_ = true;
  bool listed_ = false;
};

}  // namespace eng
