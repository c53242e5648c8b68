/*
 * Holds weak references to the world's sprite renderers and draws the visible ones in order, as
 * turned and possibly mirrored rectangles. ListWorld fills the list and has to run before Draw,
 * and again to pick up renderers created since. Draw has Collect rebuild the sorted draw list, and
 * DrawOne then looks up the picture, places it through the camera and skips it if it can't reach
 * the view.
 */
#include "BeforeWorld.h"

#include <algorithm>
#include <cmath>

#include "BeforeRenderer.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"

namespace before {
namespace {

constexpr float kRadToDeg = 180.0f / 3.14159265358979f;

float Cross(eng::Vec2 a, eng::Vec2 b) {
  return a.x * b.y - a.y * b.x;
}

// In view units with y down; pivot counts from the top left of dst, and angle is in degrees,
// clockwise as SDL turns.
struct Placement {
  eng::ViewRect dst;
  eng::Vec2 pivot;
  float angle;
  bool mirrored;
};

Placement Place(const eng::SpriteRenderer& renderer, const Sprite& sprite,
                const eng::Camera& camera) {
  const eng::Transform& t = renderer.transform();
  eng::Vec3 origin = t.position();
  // The images of the unit axes carry the transform's scale in their length and its rotation in
  // their direction.
  eng::Vec2 ax = (t.TransformPoint({1, 0, 0}) - origin).xy();
  eng::Vec2 ay = (t.TransformPoint({0, 1, 0}) - origin).xy();
  if (renderer.flipX()) ax = -ax;
  if (renderer.flipY()) ay = -ay;
  Placement p{};
  // A negative cross product means one axis is reversed. With flipX alone ax is (-1, 0), so the
  // sprite is mirrored, u is (1, 0) and the angle 0. With both flips the product is positive and
  // the result is a half turn without mirroring.
  p.mirrored = Cross(ax, ay) < 0;
  eng::Vec2 u = p.mirrored ? -ax : ax;
  p.angle = -std::atan2(u.y, u.x) * kRadToDeg;
  float ppu = camera.pixelsPerUnit() / eng::Renderer::kPixelsPerUnit;
  float w = ax.Length() * sprite.width * ppu;
  float h = ay.Length() * sprite.height * ppu;
  // Mirroring moves the pivot to the other side: 0.25 becomes 0.75.
  float px = p.mirrored ? 1 - sprite.pivot.x : sprite.pivot.x;
  p.pivot = {px * w, (1 - sprite.pivot.y) * h};
  eng::Vec3 screen = camera.WorldToScreenPoint(origin);
  eng::Vec2 at{screen.x, eng::Renderer::kViewHeight - screen.y};
  p.dst = {at.x - p.pivot.x, at.y - p.pivot.y, w, h};
  return p;
}

bool MayShow(const Placement& p) {
  // Width plus height is never less than the diagonal, so for a pivot inside the picture this
  // reach covers it at any angle. A 30 by 40 picture has reach 70 against a diagonal of 50.
  float reach = p.dst.w + p.dst.h;
  float x = p.dst.x + p.pivot.x;
  float y = p.dst.y + p.pivot.y;
  return x + reach >= 0 && x - reach <= eng::Renderer::kViewWidth && y + reach >= 0 &&
         y - reach <= eng::Renderer::kViewHeight;
}

}  // namespace

void SceneSprites::ListWorld() {
  sprites_.clear();
  for (eng::SpriteRenderer* s :
       eng::World::Instance().FindObjectsOfType<eng::SpriteRenderer>(true)) {
    sprites_.push_back(std::static_pointer_cast<eng::SpriteRenderer>(s->shared_from_this()));
  }
  // The old system listed sprites as they were first enabled, which is creation order here.
  std::sort(sprites_.begin(), sprites_.end(), [](const auto& a, const auto& b) {
    return a.lock()->creationIndex() < b.lock()->creationIndex();
  });
}

void SceneSprites::Collect() {
  drawList_.clear();
  std::erase_if(sprites_, [](const std::weak_ptr<eng::SpriteRenderer>& w) { return w.expired(); });
  for (auto& w : sprites_) {
    // The lock ends with this statement, so the raw pointers in drawList_ hold only while no
    // sprite renderer is destroyed before Draw ends.
    eng::SpriteRenderer* s = w.lock().get();
    if (!s || !s->isActiveAndEnabled() || s->GetColor().a <= 0) continue;
    drawList_.push_back({s, s->sortingLayerIndex(), s->sortingOrder(), s->creationIndex()});
  }
  std::sort(drawList_.begin(), drawList_.end(), [](const Item& a, const Item& b) {
    if (a.layer != b.layer) return a.layer < b.layer;
    if (a.order != b.order) return a.order < b.order;
    // std::sort isn't stable, so creation settles ties and keeps the order the same from frame to
    // frame.
    return a.creation < b.creation;
  });
}

void SceneSprites::Draw(Renderer& renderer, const eng::Camera& camera) {
  Collect();
  for (const Item& item : drawList_) DrawOne(renderer, camera, *item.sprite);
}

void SceneSprites::DrawOne(Renderer& renderer, const eng::Camera& camera,
                           const eng::SpriteRenderer& sprite) {
  const Sprite* s = renderer.GetSprite(sprite.GetSpriteName());
  if (!s) return;
  Placement p = Place(sprite, *s, camera);
  if (p.dst.w <= 0 || p.dst.h <= 0 || !MayShow(p)) return;
  // A horizontal flip is enough, because Place expresses a vertical mirror as a horizontal one
  // plus a half turn.
  renderer.DrawTextureFlipped(s->texture, nullptr, p.dst, sprite.GetColor(),
                              p.mirrored ? SDL_FLIP_HORIZONTAL : SDL_FLIP_NONE, p.angle, &p.pivot);
}

}  // namespace before
