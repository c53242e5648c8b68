/*
 * Converts between world, screen and viewport points for an orthographic camera, and keeps a
 * shared list of cameras. Each camera joins the list when first enabled, as a weak reference, so
 * listing does not keep it alive. All conversions rest on WorldToScreenPoint and its inverse
 * ScreenToWorldPoint; the viewport and edge methods build on these two.
 */
#include "engine/render/Camera.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Renderer.h"

namespace eng {

Camera* Camera::main() {
  // Asked many times a frame (health bars, tips): no allocation here.
  Camera* first = nullptr;
  for (auto& w : cameras_) {
    Camera* c = w.lock().get();  // the world keeps it alive beyond this statement
    if (!c || !c->isActiveAndEnabled()) continue;
    if (c->gameObject().CompareTag(kMainTag)) return c;
    // Remembered only as a fallback: the search goes on, as a tagged camera may come later in the
    // list.
    if (!first) first = c;
  }
  return first;
}

std::vector<Camera*> Camera::allCameras() {
  std::erase_if(cameras_, [](const std::weak_ptr<Camera>& w) { return w.expired(); });
  std::vector<Camera*> out;
  for (auto& w : cameras_) {
    // Cannot be null here, as the expired entries were erased just above.
    auto c = w.lock();
    if (c->isActiveAndEnabled()) out.push_back(c.get());
  }
  return out;
}

void Camera::OnEnable() {
  // Listed once, at first enabling; the list skips cameras that are disabled now.
  if (listed_) return;
  listed_ = true;
  cameras_.push_back(std::static_pointer_cast<Camera>(shared_from_this()));
}

float Camera::pixelWidth() {
  return Renderer::kViewWidth;
}

float Camera::pixelHeight() {
  return Renderer::kViewHeight;
}

float Camera::pixelsPerUnit() const {
  // A size of zero or below shows nothing sensible; keep the conversions finite.
  float size = std::max(orthographicSize_, 1e-4f);
  return pixelHeight() * 0.5f / size;
}

Vec3 Camera::WorldToScreenPoint(Vec3 world) const {
  Vec3 eye = transform().position();
  float ppu = pixelsPerUnit();
  // With the camera at x 1 and 100 pixels per unit, world x 2 lands at 427 + (2 - 1) * 100 = 527
  // on the 854 pixel wide view. Depth is not scaled.
  return {pixelWidth() * 0.5f + (world.x - eye.x) * ppu,
          pixelHeight() * 0.5f + (world.y - eye.y) * ppu, world.z - eye.z};
}

Vec3 Camera::ScreenToWorldPoint(Vec3 screen) const {
  Vec3 eye = transform().position();
  float ppu = pixelsPerUnit();
  // Undoes WorldToScreenPoint term by term, so a change to one must be mirrored in the other: (527
  // - 427) / 100 + 1 gives world x 2 again.
  return {eye.x + (screen.x - pixelWidth() * 0.5f) / ppu,
          eye.y + (screen.y - pixelHeight() * 0.5f) / ppu, eye.z + screen.z};
}

Vec3 Camera::WorldToViewportPoint(Vec3 world) const {
  return ScreenToViewportPoint(WorldToScreenPoint(world));
}

Vec3 Camera::ViewportToWorldPoint(Vec3 viewport) const {
  return ScreenToWorldPoint(ViewportToScreenPoint(viewport));
}

Vec3 Camera::ScreenToViewportPoint(Vec3 screen) const {
  return {screen.x / pixelWidth(), screen.y / pixelHeight(), screen.z};
}

Vec3 Camera::ViewportToScreenPoint(Vec3 viewport) const {
  return {viewport.x * pixelWidth(), viewport.y * pixelHeight(), viewport.z};
}

float Camera::leftEdgeX() const {
  // For a camera at x 0 with 100 pixels per unit this is -427 / 100 = -4.27, and the right edge is
  // 4.27.
  return ScreenToWorldPoint({0, 0, 0}).x;
}

float Camera::rightEdgeX() const {
  return ScreenToWorldPoint({pixelWidth(), 0, 0}).x;
}

float Camera::bottomEdgeY() const {
  return ScreenToWorldPoint({0, 0, 0}).y;
}

float Camera::topEdgeY() const {
  return ScreenToWorldPoint({0, pixelHeight(), 0}).y;
}

}  // namespace eng
