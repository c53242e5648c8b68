#pragma once

#include <string_view>
#include <vector>

#include "engine/core/Math.h"

namespace eng {

class GameObject;

// Position, Euler rotation (degrees) and scale of an object relative to its parent, with the
// ordered list of its children. Rotation about z turns the object in the 2D plane; x and y
// rotations are kept for callers that flip objects with them. World values are derived from
// the parents' on every read, so there is nothing to keep in step.
class Transform {
 public:
  explicit Transform(GameObject& owner) : owner_(owner) {}
  Transform(const Transform&) = delete;
  Transform& operator=(const Transform&) = delete;

  GameObject& gameObject() const { return owner_; }

  Vec3 localPosition() const { return localPosition_; }
  void setLocalPosition(Vec3 p) { localPosition_ = p; }
  Vec3 localEulerAngles() const { return localEuler_; }
  void setLocalEulerAngles(Vec3 e) { localEuler_ = e; }
  Vec3 localScale() const { return localScale_; }
  void setLocalScale(Vec3 s) { localScale_ = s; }

  Vec3 position() const;
  void setPosition(Vec3 p);
  Vec3 eulerAngles() const;
  void setEulerAngles(Vec3 e);
  Vec3 lossyScale() const;

  Vec3 TransformPoint(Vec3 local) const;
  Vec3 InverseTransformPoint(Vec3 world) const;
  void Translate(Vec3 delta) { setPosition(position() + delta); }

  Transform* parent() const { return parent_; }
  // Re-parenting keeps the world position, rotation and scale by default; with
  // worldPositionStays false the local values are kept and the world ones follow the new parent.
  void SetParent(Transform* parent, bool worldPositionStays = true);
  Transform& root();
  int childCount() const { return static_cast<int>(children_.size()); }
  // Throws a Fault for an index outside 0 .. childCount - 1.
  Transform& GetChild(int index) const;
  const std::vector<Transform*>& children() const { return children_; }
  int GetSiblingIndex() const;
  void SetSiblingIndex(int index);
  void SetAsLastSibling();
  void SetAsFirstSibling() { SetSiblingIndex(0); }
  bool IsChildOf(const Transform& other) const;
  // A descendant by slash path of child names ("body/arm"); nullptr when there is none.
  Transform* Find(std::string_view path) const;

 private:
  friend class World;
  void Detach();

  GameObject& owner_;
  Transform* parent_ = nullptr;       // parents outlive their children
  std::vector<Transform*> children_;  // owned by the world, listed here in order
  Vec3 localPosition_;
  Vec3 localEuler_;
  Vec3 localScale_ = Vec3::One();
};

}  // namespace eng
