#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

class b2Body;
class b2Fixture;
class b2Shape;

namespace eng {

class PhysicsWorld;
class Rigidbody2D;

// Where a collider's shape sits in its body's frame, in world units: the shape's centre and
// turn, and its half extents after the object's scale (a circle uses x as its radius).
struct ColliderPlacement {
  Vec2 center;
  float angle = 0;  // radians
  Vec2 extents;
  bool trigger = false;
  bool operator==(const ColliderPlacement&) const = default;
};

// The common part of the 2D colliders. A collider belongs to the nearest enabled Rigidbody2D
// on its object or up its parents; one with none gets a static body of its own that follows its
// transform. Its shape follows the object's world position, rotation and scale.
//
// A trigger reports OnTriggerEnter2D on the first physics step it overlaps another collider,
// OnTriggerStay2D on every following step of the overlap and OnTriggerExit2D on the step after
// they part, to the components of both colliders' objects, each given the other collider. A
// collider takes part while it is enabled on an active object; one switched off ends its
// overlaps without reports, and one switched on over another reports enter on the next step.
// Only the overlaps that a component of either object can hear (one that overrides a trigger
// callback, enabled or not) are tracked: an object that gains its first such component during
// an overlap hears it enter on the next step.
class Collider2D : public Component {
 public:
  ~Collider2D() override;

  Vec2 offset() const { return offset_; }
  void setOffset(Vec2 offset);
  bool isTrigger() const { return isTrigger_; }
  void setIsTrigger(bool trigger);
  const std::string& tag() const;
  // The body this collider moves with; nullptr when it has a body of its own.
  Rigidbody2D* attachedRigidbody() const;
  // Whether it takes part in the physics world now.
  bool simulated() const { return registered_; }
  // Unique for the life of the process.
  uint32_t id() const { return id_; }

  void OnEnable() override;
  void OnDisable() override;

 protected:
  Collider2D();
  // The half extents of the shape under an object scale (absolute values).
  virtual Vec2 Extents(Vec2 scale) const = 0;
  // The shape in its body's frame.
  virtual std::unique_ptr<b2Shape> MakeShape(const ColliderPlacement& placement) const = 0;
  // The shape changed: rebuild it at the next sync.
  void ShapeChanged();

 private:
  friend class PhysicsWorld;
  friend class TriggerTracker;

  void Release();

  Vec2 offset_;
  bool isTrigger_ = false;
  uint32_t id_;

  // Kept by the physics world while the collider is simulated. Fixture and bodies belong to the
  // Box2D world.
  std::weak_ptr<PhysicsWorld> world_;
  bool registered_ = false;
  size_t slot_ = 0;
  Rigidbody2D* attached_ = nullptr;  // registered while this collider uses its body
  b2Body* ownBody_ = nullptr;
  b2Fixture* fixture_ = nullptr;  // a solid collider's
  // A trigger's shape and its proxy in the physics world's tree of triggers, which Box2D's own
  // pair finding never walks (it makes no contacts for triggers anyway).
  std::unique_ptr<b2Shape> sensorShape_;
  int sensorProxy_ = -1;
  Vec2 sensorAt_;  // its body's place and turn when its box was last moved
  float sensorAngle_ = 0;
  b2Body* fixtureBody_ = nullptr;  // the body the shape moves with, while it has one
  ColliderPlacement placement_;
  int filterLayer_ = 0;
  Vec3 ownSyncedPosition_;
  float ownSyncedAngle_ = 0;
};

}  // namespace eng
