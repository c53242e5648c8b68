#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <unordered_map>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/System.h"
#include "engine/physics/LayerContactFilter.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/TriggerTracker.h"

class b2Body;
class b2DynamicTree;
class b2World;

namespace eng {

class Collider2D;
struct ColliderPlacement;
class GameObject;
class Rigidbody2D;

// The Box2D world behind the physics components, a system of the frame loop: added to the
// world on first use, emptied when the world is cleared.
//
// Each physics step of 0.02 s: transforms moved by code push their bodies and colliders, Box2D
// steps once, the bodies' motion is written back to their transforms, and then the trigger
// overlaps of the step are reported (collected first, so a callback may destroy or switch off
// whatever it touched). World gravity is (0, -9.81).
//
// Solid colliders are Box2D fixtures. Triggers are shapes of our own in a tree beside Box2D's,
// moved with their bodies: Box2D would make no contacts for them, yet its pair finding walked
// every trigger that crossed another each step, as a crowd of fighters' parts does.
//
// The registers below hold the components that take part right now: a component joins when it
// is enabled on an active object and leaves when it stops being, or when it is destroyed.
class PhysicsWorld : public System, public std::enable_shared_from_this<PhysicsWorld> {
 public:
  static PhysicsWorld& Instance();
  // The world's physics, if anything has used it yet.
  static PhysicsWorld* Existing();

  PhysicsWorld();
  ~PhysicsWorld() override;
  PhysicsWorld(const PhysicsWorld&) = delete;
  PhysicsWorld& operator=(const PhysicsWorld&) = delete;

  int Order() const override { return -100; }
  void PhysicsStep() override;
  void Clear() override;

  void Register(Rigidbody2D& body);
  void Unregister(Rigidbody2D& body);
  void Register(Collider2D& collider);
  void Unregister(Collider2D& collider);
  // Something changed that a query must see: sync before the next one.
  void MarkDirty() { dirty_ = true; }
  void MarkFiltersDirty() { filtersDirty_ = dirty_ = true; }

  void SyncTransforms();
  std::optional<RaycastHit2D> Raycast(Vec2 origin, Vec2 direction, float distance,
                                      unsigned layerMask);

  Collider2D* FindCollider(uint32_t id) const;
  Rigidbody2D* AttachmentOf(const Collider2D& collider) const;
  size_t bodyCount() const { return bodies_.size(); }
  size_t colliderCount() const { return colliders_.size(); }
  size_t triggerPairCount() const { return triggers_.pairCount(); }

 private:
  class ClosestSensorRay;
  class SensorPointQuery;

  void CreateBox2dWorld();
  void SyncIfNeeded();
  // Bodies and shapes to where their transforms are (the triggers' boxes stay where they were).
  void PushTransforms();
  void MoveSensors();
  void SyncBody(Rigidbody2D& body);
  void SyncCollider(Collider2D& collider);
  b2Body& BodyFor(Collider2D& collider, Rigidbody2D* attached);
  void SyncOwnBody(Collider2D& collider);
  void PlaceSensor(Collider2D& collider, b2Body& body, const ColliderPlacement& placement);
  void MoveSensor(Collider2D& collider);
  void DropSensor(Collider2D& collider);
  void DestroyFixture(Collider2D& collider);
  void DestroyOwnBody(Collider2D& collider);
  void WriteBack(Rigidbody2D& body);
  std::optional<RaycastHit2D> StartInside(Vec2 origin, Vec2 direction, unsigned layerMask);

  std::unique_ptr<b2World> box2d_;
  std::unique_ptr<b2DynamicTree> sensors_;  // the triggers' shapes
  LayerContactFilter filter_;
  TriggerTracker triggers_;
  std::vector<Rigidbody2D*> bodies_;
  std::vector<Collider2D*> colliders_;
  std::unordered_map<uint32_t, Collider2D*> colliderById_;
  std::unordered_map<const GameObject*, Rigidbody2D*> bodyByObject_;
  bool dirty_ = true;
  bool filtersDirty_ = false;
  bool massesDirty_ = false;  // fixtures came or went
  int64_t syncedFrame_ = -1;
  int64_t stepCount_ = 0;
  int64_t syncedStep_ = -1;
};

}  // namespace eng
