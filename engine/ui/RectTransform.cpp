/*
 * Computes UI rectangles from anchors, pivot and size delta, and turns anchored positions into
 * local positions and back. Sizes come down from the parents, since rect() asks the parent for its
 * own rect(). An anchored position is not stored but derived from the local position, so each
 * change of shape goes through Reshape, which saves those positions first and writes them back
 * after.
 */
#include "engine/ui/RectTransform.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace eng {
namespace {

Vec2 Mul(Vec2 a, Vec2 b) {
  return {a.x * b.x, a.y * b.y};
}
Vec2 LerpVec(Vec2 a, Vec2 b, Vec2 t) {
  return {Lerp(a.x, b.x, t.x), Lerp(a.y, b.y, t.y)};
}

// Every RectTransform below `rt` in pre-order (parents before children), with its anchored
// position. The walk stops at objects without one: their subtrees lay out on their own.
void CollectDescendants(const RectTransform& rt,
                        std::vector<std::pair<RectTransform*, Vec2>>& out) {
  for (Transform* child : rt.transform().children()) {
    auto* c = child->gameObject().GetComponent<RectTransform>();
    if (!c) continue;
    out.emplace_back(c, c->anchoredPosition());
    CollectDescendants(*c, out);
  }
}

}  // namespace

RectTransform& RectTransform::Of(GameObject& object) {
  if (auto* rt = object.GetComponent<RectTransform>()) return *rt;
  return object.AddComponent<RectTransform>();
}

RectTransform* RectTransform::parentRect() const {
  Transform* parent = transform().parent();
  return parent ? parent->gameObject().GetComponent<RectTransform>() : nullptr;
}

RectTransform::Rect RectTransform::rect() const {
  Vec2 parentSize;
  if (RectTransform* p = parentRect()) parentSize = p->rect().size();
  Vec2 size = Mul(parentSize, anchorMax_ - anchorMin_) + sizeDelta_;
  return {-pivot_.x * size.x, -pivot_.y * size.y, size.x, size.y};
}

// The result is relative to the parent's pivot, as local positions are. For a centred parent 800
// wide, anchors 0 to 0.5 and pivot 0.5 give -400 + 800 * 0.25 = -200.
Vec2 RectTransform::AnchorReference() const {
  RectTransform* p = parentRect();
  if (!p) return {};
  Rect pr = p->rect();
  return pr.min() + Mul(pr.size(), LerpVec(anchorMin_, anchorMax_, pivot_));
}

Vec2 RectTransform::anchoredPosition() const {
  return transform().localPosition().xy() - AnchorReference();
}

void RectTransform::setAnchoredPosition(Vec2 p) {
  Vec3 local = transform().localPosition();
  Vec2 xy = AnchorReference() + p;
  transform().setLocalPosition({xy.x, xy.y, local.z});
}

Vec2 RectTransform::offsetMin() const {
  return anchoredPosition() - Mul(sizeDelta_, pivot_);
}

Vec2 RectTransform::offsetMax() const {
  return anchoredPosition() + Mul(sizeDelta_, Vec2{1, 1} - pivot_);
}

// Holds the upper-right corner, so it is read before the size changes. With offsets -50 and 50 and
// pivot 0.5, setting -30 gives a size delta of 80 and a position of 10, and the upper offset is
// still 50.
void RectTransform::setOffsetMin(Vec2 v) {
  Vec2 max = offsetMax();
  Reshape([&] { sizeDelta_ = max - v; });
  setAnchoredPosition(v + Mul(sizeDelta_, pivot_));
}

void RectTransform::setOffsetMax(Vec2 v) {
  Vec2 min = offsetMin();
  Reshape([&] { sizeDelta_ = v - min; });
  setAnchoredPosition(min + Mul(sizeDelta_, pivot_));
}

void RectTransform::Reshape(const std::function<void()>& change) {
  std::vector<std::pair<RectTransform*, Vec2>> saved;
  // Must run before the change, as the anchored positions read afterwards would already use the
  // new shape. The list holds plain pointers, so the change must not remove descendants.
  CollectDescendants(*this, saved);
  Vec2 own = anchoredPosition();
  change();
  setAnchoredPosition(own);
  for (auto& [rt, ap] : saved) rt->setAnchoredPosition(ap);
}

void RectTransform::setAnchorMin(Vec2 v) {
  Reshape([&] { anchorMin_ = v; });
}

void RectTransform::setAnchorMax(Vec2 v) {
  Reshape([&] { anchorMax_ = v; });
}

void RectTransform::SetAnchors(Vec2 min, Vec2 max) {
  Reshape([&] {
    anchorMin_ = min;
    anchorMax_ = max;
  });
}

void RectTransform::setPivot(Vec2 v) {
  Reshape([&] { pivot_ = v; });
}

void RectTransform::setSizeDelta(Vec2 v) {
  Reshape([&] { sizeDelta_ = v; });
}

void RectTransform::SetSize(Vec2 size) {
  Vec2 parentSize;
  if (RectTransform* p = parentRect()) parentSize = p->rect().size();
  // Solves the size formula of rect() for the delta: a width of 780 in a parent 800 wide with
  // anchors 0 to 1 needs -20.
  setSizeDelta(size - Mul(parentSize, anchorMax_ - anchorMin_));
}

void RectTransform::Place(Vec2 anchor, Vec2 anchoredPosition, Vec2 size, Vec2 pivot) {
  Reshape([&] {
    anchorMin_ = anchor;
    anchorMax_ = anchor;
    pivot_ = pivot;
    sizeDelta_ = size;
  });
  // Comes after Reshape, which puts the old anchored position back.
  setAnchoredPosition(anchoredPosition);
}

void RectTransform::Stretch(float left, float bottom, float right, float top) {
  Reshape([&] {
    anchorMin_ = {0, 0};
    anchorMax_ = {1, 1};
    sizeDelta_ = {-(left + right), -(bottom + top)};
  });
  // The inset rectangle's pivot point sits between the margins at the pivot's fractions.
  setAnchoredPosition({Lerp(left, -right, pivot_.x), Lerp(bottom, -top, pivot_.y)});
}

std::array<Vec3, 4> RectTransform::GetWorldCorners() const {
  Rect r = rect();
  const Transform& t = transform();
  return {t.TransformPoint({r.x, r.y, 0}), t.TransformPoint({r.x, r.yMax(), 0}),
          t.TransformPoint({r.xMax(), r.yMax(), 0}), t.TransformPoint({r.xMax(), r.y, 0})};
}

ViewRect RectTransform::GetWorldRect() const {
  auto corners = GetWorldCorners();
  float minX = corners[0].x, maxX = corners[0].x, minY = corners[0].y, maxY = corners[0].y;
  for (const Vec3& c : corners) {
    minX = std::min(minX, c.x);
    maxX = std::max(maxX, c.x);
    minY = std::min(minY, c.y);
    maxY = std::max(maxY, c.y);
  }
  // World y runs up and view y down, so the top edge maxY becomes the rectangle's y.
  return {minX, Renderer::kViewHeight - maxY, maxX - minX, maxY - minY};
}

bool RectTransform::IsCollapsed() const {
  Vec3 s = transform().lossyScale();
  return s.x == 0 || s.y == 0;
}

bool RectTransform::ContainsWorldPoint(Vec2 world) const {
  // A zero scale cannot be inverted, so this check has to come before the inverse transform.
  if (IsCollapsed()) return false;
  Vec3 local = transform().InverseTransformPoint({world.x, world.y, 0});
  return rect().Contains(local.xy());
}

}  // namespace eng
