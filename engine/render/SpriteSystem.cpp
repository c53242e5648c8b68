#include "engine/render/SpriteSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteRenderer.h"

namespace eng {
namespace {

constexpr float kRadToDeg = 180.0f / 3.14159265358979f;

float Cross(Vec2 a, Vec2 b) {
  return a.x * b.y - a.y * b.x;
}

// Where a sprite lands on the view: its rectangle, turn and mirroring.
struct Placement {
  ViewRect dst;
  Vec2 pivot;   // in dst, from its top-left corner
  float angle;  // degrees clockwise on the screen
  bool mirrored;
};

// The object's world axes give size, turn and mirroring together, so a sprite under a parent
// with a negative x scale (a fighter facing left) mirrors about its own pivot like the parent.
Placement Place(const SpriteRenderer& renderer, const Sprite& sprite, const Camera& camera) {
  const Transform& t = renderer.transform();
  Vec3 origin = t.position();
  Vec2 ax = (t.TransformPoint({1, 0, 0}) - origin).xy();
  Vec2 ay = (t.TransformPoint({0, 1, 0}) - origin).xy();
  if (renderer.flipX()) ax = -ax;
  if (renderer.flipY()) ay = -ay;
  Placement p{};
  p.mirrored = Cross(ax, ay) < 0;
  Vec2 u = p.mirrored ? -ax : ax;  // the rectangle's own x direction in the world
  p.angle = -std::atan2(u.y, u.x) * kRadToDeg;
  float ppu = camera.pixelsPerUnit() / Renderer::kPixelsPerUnit;
  float w = ax.Length() * sprite.width * ppu;
  float h = ay.Length() * sprite.height * ppu;
  float px = p.mirrored ? 1 - sprite.pivot.x : sprite.pivot.x;
  p.pivot = {px * w, (1 - sprite.pivot.y) * h};
  Vec3 screen = camera.WorldToScreenPoint(origin);
  Vec2 at{screen.x, Renderer::kViewHeight - screen.y};
  p.dst = {at.x - p.pivot.x, at.y - p.pivot.y, w, h};
  return p;
}

// Whether any part of a placed sprite can be on the view, however it is turned.
bool MayShow(const Placement& p) {
  float reach = p.dst.w + p.dst.h;
  float x = p.dst.x + p.pivot.x;
  float y = p.dst.y + p.pivot.y;
  return x + reach >= 0 && x - reach <= Renderer::kViewWidth && y + reach >= 0 &&
         y - reach <= Renderer::kViewHeight;
}

}  // namespace

SpriteSystem& SpriteSystem::Instance() {
  World& world = World::Instance();
  if (auto* system = world.GetSystem<SpriteSystem>()) return *system;
  auto system = std::make_shared<SpriteSystem>();
  world.AddSystem(system);
  return *system;
}

void SpriteSystem::Add(SpriteRenderer& sprite) {
  sprites_.push_back(std::static_pointer_cast<SpriteRenderer>(sprite.shared_from_this()));
}

void SpriteSystem::Collect() {
  drawList_.clear();
  std::erase_if(sprites_, [](const std::weak_ptr<SpriteRenderer>& w) { return w.expired(); });
  for (auto& w : sprites_) {
    SpriteRenderer* s = w.lock().get();  // kept alive by its object for the whole draw
    if (!s || !s->isActiveAndEnabled() || s->GetColor().a <= 0) continue;
    drawList_.push_back({s, s->sortingLayerIndex(), s->sortingOrder(), s->creationIndex()});
  }
  std::sort(drawList_.begin(), drawList_.end(), [](const Item& a, const Item& b) {
    if (a.layer != b.layer) return a.layer < b.layer;
    if (a.order != b.order) return a.order < b.order;
    return a.creation < b.creation;
  });
}

int SpriteSystem::Draw(Renderer& renderer, const Camera& camera) {
  Collect();
  int drawn = 0;
  for (const Item& item : drawList_) drawn += DrawOne(renderer, camera, *item.sprite);
  return drawn;
}

bool SpriteSystem::DrawOne(Renderer& renderer, const Camera& camera, const SpriteRenderer& sprite) {
  const Sprite* s = sprite.sprite();
  if (!s) return false;
  Placement p = Place(sprite, *s, camera);
  if (p.dst.w <= 0 || p.dst.h <= 0 || !MayShow(p)) return false;
  renderer.DrawSpriteFlipped(*s, p.dst, sprite.GetColor(),
                             p.mirrored ? SDL_FLIP_HORIZONTAL : SDL_FLIP_NONE, p.angle, &p.pivot);
  return true;
}

}  // namespace eng
