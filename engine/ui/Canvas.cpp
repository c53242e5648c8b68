/*
 * Lays out root canvases, lists them in drawing order and draws each one's tree. Enabling a canvas
 * puts it in a shared list of weak pointers, which RootCanvases prunes, filters and sorts. Draw
 * then walks the hierarchy to collect graphics with their group alpha, and renders them in that
 * order.
 */
#include "engine/ui/Canvas.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Guard.h"
#include "engine/core/Transform.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiOverlay.h"

namespace eng {

// The walk starts at the parent, so the canvas does not count itself.
bool Canvas::isRootCanvas() const {
  for (Transform* t = transform().parent(); t; t = t->parent()) {
    if (t->gameObject().GetComponent<Canvas>()) return false;
  }
  return true;
}

void Canvas::Awake() {
  RectTransform& rt = RectTransform::Of(gameObject());
  if (!isRootCanvas()) return;
  // With both anchors on one point the size delta is the full size. The centre pivot at (427, 240)
  // then puts the bottom-left corner at (0, 0).
  rt.SetAnchors({0, 0}, {0, 0});
  rt.setPivot({0.5f, 0.5f});
  rt.setSizeDelta({kReferenceWidth, kReferenceHeight});
  // The centre of the screen, so that world positions below are screen points.
  transform().setPosition({kReferenceWidth * 0.5f, kReferenceHeight * 0.5f, 0});
  transform().setLocalScale(Vec3::One());
  transform().setLocalEulerAngles({});
  EventSystem::Instance();
}

// Enabling again does not list the canvas twice, so it keeps its place among equal orders.
void Canvas::OnEnable() {
  if (!listed_) {
    listed_ = true;
    canvases_.push_back(std::static_pointer_cast<Canvas>(shared_from_this()));
  }
  UiOverlay::Ensure();
}

std::vector<Canvas*> Canvas::RootCanvases() {
  std::erase_if(canvases_, [](const std::weak_ptr<Canvas>& w) { return w.expired(); });
  std::vector<Canvas*> out;
  for (auto& w : canvases_) {
    auto c = w.lock();
    if (c->isActiveAndEnabled() && c->isRootCanvas()) out.push_back(c.get());
  }
  std::stable_sort(out.begin(), out.end(), [](const Canvas* a, const Canvas* b) {
    return a->sortingOrder_ < b->sortingOrder_;
  });
  return out;
}

void Canvas::CollectGraphics(const Transform& root, std::vector<Graphic*>& out) {
  Collect(root, out, 1);
}

void Canvas::Collect(const Transform& root, std::vector<Graphic*>& out, float alpha) {
  const GameObject& object = root.gameObject();
  if (!object.activeSelf() || object.destroyRequested()) return;
  Vec3 scale = root.localScale();
  if (scale.x == 0 || scale.y == 0) return;
  if (const CanvasGroup* group = object.GetComponent<CanvasGroup>();
      group && group->isActiveAndEnabled()) {
    // Alpha is passed by value, so siblings are unaffected; a 0.5 group inside a 0.5 group gives
    // 0.25.
    alpha *= group->alpha();
  }
  for (Graphic* g : object.GetComponents<Graphic>()) {
    if (!g->isActiveAndEnabled()) continue;
    g->setGroupAlpha(alpha);
    out.push_back(g);
  }
  for (const Transform* child : root.children()) Collect(*child, out, alpha);
}

void Canvas::Draw(Renderer& renderer) {
  // Collecting only appends, so last frame's pointers must go first.
  drawList_.clear();
  CollectGraphics(transform(), drawList_);
  for (Graphic* g : drawList_) Guarded(g, "draw", [&] { g->Render(renderer); });
}

}  // namespace eng
