/*
 * Works out where an object sits in the world from values stored relative to its parent, and edits
 * the parent and child links. World reads climb the parent chain on each call, and world writes
 * convert back into the parent's space before storing. Both directions rest on TransformPoint and
 * its inverse, so the two must change together. A link is held on both sides, as parent_ and as an
 * entry in the parent's children_, and Detach and SetParent update both.
 */
#include "engine/core/Transform.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/Fault.h"
#include "engine/core/GameObject.h"

namespace eng {
namespace {

Vec3 Rotate(Vec3 v, float degrees) {
  if (degrees == 0) return v;
  float r = degrees * kDegToRad;
  float c = std::cos(r);
  float s = std::sin(r);
  return {v.x * c - v.y * s, v.x * s + v.y * c, v.z};
}

// A zero divisor gives 0 on that axis instead of infinity: 6 / 2 is 3, but 6 / 0 is 0.
Vec3 SafeDivide(Vec3 a, Vec3 b) {
  auto div = [](float x, float y) { return y == 0 ? 0.0f : x / y; };
  return {div(a.x, b.x), div(a.y, b.y), div(a.z, b.z)};
}

}  // namespace

// Scales, then turns, then shifts: the local point (1, 0, 0) with scale 2, a turn of 90 degrees
// and position (5, 0, 0) becomes (5, 2, 0) in the parent's space, and the parent carries it on
// upwards.
Vec3 Transform::TransformPoint(Vec3 local) const {
  Vec3 p = localPosition_ + Rotate(Vec3::Scale(local, localScale_), localEuler_.z);
  return parent_ ? parent_->TransformPoint(p) : p;
}

// Undoes TransformPoint in reverse order, outermost parent first. An axis with scale 0 cannot be
// recovered and comes back as 0.
Vec3 Transform::InverseTransformPoint(Vec3 world) const {
  Vec3 inParent = parent_ ? parent_->InverseTransformPoint(world) : world;
  return SafeDivide(Rotate(inParent - localPosition_, -localEuler_.z), localScale_);
}

Vec3 Transform::position() const {
  return parent_ ? parent_->TransformPoint(localPosition_) : localPosition_;
}

void Transform::setPosition(Vec3 p) {
  localPosition_ = parent_ ? parent_->InverseTransformPoint(p) : p;
}

Vec3 Transform::eulerAngles() const {
  return parent_ ? parent_->eulerAngles() + localEuler_ : localEuler_;
}

void Transform::setEulerAngles(Vec3 e) {
  localEuler_ = parent_ ? e - parent_->eulerAngles() : e;
}

Vec3 Transform::lossyScale() const {
  return parent_ ? Vec3::Scale(parent_->lossyScale(), localScale_) : localScale_;
}

void Transform::Detach() {
  if (!parent_) return;
  auto& siblings = parent_->children_;
  siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
  parent_ = nullptr;
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
  if (parent == parent_) return;
  // Starts at the new parent itself, so making an object its own parent is refused too. The throw
  // comes before any link has changed.
  for (Transform* p = parent; p; p = p->parent_) {
    if (p == this) throw Fault("cannot make '" + owner_.name() + "' a child of its own descendant");
  }
  // These must be read before Detach, while the old parent still counts towards them.
  Vec3 worldPos = position();
  Vec3 worldEuler = eulerAngles();
  Vec3 worldScale = lossyScale();
  bool wasActive = owner_.activeInHierarchy();
  Detach();
  parent_ = parent;
  if (parent_) parent_->children_.push_back(this);
  if (worldPositionStays) {
    setPosition(worldPos);
    setEulerAngles(worldEuler);
    localScale_ = parent_ ? SafeDivide(worldScale, parent_->lossyScale()) : worldScale;
  }
  if (wasActive != owner_.activeInHierarchy()) owner_.RefreshActivation();
}

Transform& Transform::root() {
  Transform* t = this;
  while (t->parent_) t = t->parent_;
  return *t;
}

Transform& Transform::GetChild(int index) const {
  if (index < 0 || index >= childCount()) {
    throw Fault("child index " + std::to_string(index) + " out of range for '" + owner_.name() +
                "' with " + std::to_string(childCount()) + " children");
  }
  return *children_[static_cast<size_t>(index)];
}

int Transform::GetSiblingIndex() const {
  if (!parent_) return 0;
  auto& s = parent_->children_;
  return static_cast<int>(std::find(s.begin(), s.end(), this) - s.begin());
}

void Transform::SetSiblingIndex(int index) {
  if (!parent_) return;
  auto& s = parent_->children_;
  s.erase(std::remove(s.begin(), s.end(), this), s.end());
  // Clamped after the removal, so the index counts among the other siblings: in [a, b, c], moving
  // a to 1 gives [b, a, c].
  index = std::clamp(index, 0, static_cast<int>(s.size()));
  s.insert(s.begin() + index, this);
}

void Transform::SetAsLastSibling() {
  if (parent_) SetSiblingIndex(parent_->childCount());
}

bool Transform::IsChildOf(const Transform& other) const {
  for (const Transform* t = this; t; t = t->parent_) {
    if (t == &other) return true;
  }
  return false;
}

// An empty path gives this transform itself. Each step takes the first live child of that name and
// never goes back to try a later one.
Transform* Transform::Find(std::string_view path) const {
  const Transform* current = this;
  while (!path.empty()) {
    size_t slash = path.find('/');
    std::string_view part = path.substr(0, slash);
    const Transform* next = nullptr;
    for (Transform* child : current->children_) {
      if (child->owner_.name() == part && !child->owner_.destroyRequested()) {
        next = child;
        break;
      }
    }
    if (!next) return nullptr;
    current = next;
    path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
  }
  return const_cast<Transform*>(current);
}

}  // namespace eng
