/*
 * Runs the Box2D world and keeps it in step with the transforms. Components register here, and a
 * sync then moves bodies to their transforms and rebuilds the shapes whose placement changed. A
 * physics step syncs, lets Box2D move the bodies, writes their motion back, moves the trigger
 * boxes and reports overlaps, in that order. Ray casts sync first when something is stale, then
 * search the solid fixtures and the separate trigger tree and keep the nearer hit. The synced
 * fields on the components tell motion made by code from motion made by Box2D.
 */
#include "engine/physics/PhysicsWorld.h"

#include <box2d/box2d.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/Assert.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"

namespace eng {
namespace {

// More solver passes make contacts stiffer but cost time in the step.
constexpr int kVelocityIterations = 8;
constexpr int kPositionIterations = 3;
// Shapes never shrink below this, so a collider scaled to nothing still has a valid shape.
constexpr float kMinExtent = 0.001f;
// An endless ray stops here: far beyond any level strip.
constexpr float kMaxRayLength = 1.0e5f;
// A box around a ray's origin in which colliders are tested for containing it.
constexpr float kPointProbe = 1.0e-4f;
// Box2D gets a fixture's mass from density times area, so at 1 a solid of 2 by 3 units contributes
// 6. Triggers have no fixture and contribute nothing.
constexpr float kSolidDensity = 1.0f;

// A NaN or infinity inside Box2D would spread through its tree and solver, so poses and rays are
// tested before they get there.
bool Finite(Vec3 v) {
  return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}
bool Finite(Vec2 v) {
  return std::isfinite(v.x) && std::isfinite(v.y);
}

Vec2 Rotate(Vec2 v, float radians) {
  // Skips the trigonometry and keeps the value exact, which matters because placements are
  // compared bit for bit.
  if (radians == 0) return v;
  float c = std::cos(radians);
  float s = std::sin(radians);
  return {v.x * c - v.y * s, v.x * s + v.y * c};
}

Collider2D* ColliderOf(b2Fixture* fixture) {
  // SyncCollider stores this pointer when it builds the fixture; a fixture without one gives null,
  // which the callers test for.
  return reinterpret_cast<Collider2D*>(fixture->GetUserData().pointer);
}

bool InMask(const Collider2D& collider, unsigned mask) {
  // A layer outside 0..31 has bit 0, so its colliders fail even kAllLayers.
  return (mask & Physics2D::LayerBit(collider.gameObject().layer())) != 0;
}

// The nearest collider a ray has met so far.
struct RayHit {
  // Keeps this one; the ray goes on only as far as it.
  float Note(Collider2D* collider, b2Vec2 at, b2Vec2 surface, float along) {
    // Overwriting without a comparison is right because the ray has already been cut at the
    // previous hit: after one at fraction 0.8, a later report can lie at 0.3 but not at 0.9.
    hit = collider;
    point = {at.x, at.y};
    normal = {surface.x, surface.y};
    fraction = along;
    return along;
  }

  Collider2D* hit = nullptr;
  Vec2 point;
  Vec2 normal;
  float fraction = 0;
};

// The nearest fixture on the masked layers along a ray.
class ClosestRay : public b2RayCastCallback, public RayHit {
 public:
  explicit ClosestRay(unsigned mask) : mask_(mask) {}
  float ReportFixture(b2Fixture* fixture, const b2Vec2& point, const b2Vec2& normal,
                      float fraction) override {
    Collider2D* collider = ColliderOf(fixture);
    // Box2D takes -1 as "ignore this fixture" and leaves the ray's length alone; 0 would end the
    // cast.
    if (!collider || !InMask(*collider, mask_)) return -1;  // look past it
    return Note(collider, point, normal, fraction);
  }

 private:
  unsigned mask_;
};

// The collider on the masked layers that contains a point (the lowest id when several do).
class PointQuery : public b2QueryCallback {
 public:
  PointQuery(b2Vec2 point, unsigned mask) : point_(point), mask_(mask) {}
  bool ReportFixture(b2Fixture* fixture) override {
    Collider2D* collider = ColliderOf(fixture);
    // The box query offers fixtures whose boxes are near the point, so the shape itself still has
    // to be tested.
    if (!collider || !InMask(*collider, mask_) || !fixture->TestPoint(point_)) return true;
    // Box2D reports in tree order, which shifts as things move; the lowest id gives the same
    // answer whatever the order.
    if (!hit || collider->id() < hit->id()) hit = collider;
    return true;
  }

  Collider2D* hit = nullptr;

 private:
  b2Vec2 point_;
  unsigned mask_;
};

}  // namespace

// ---- the triggers' queries (members, so that they may read the colliders' shapes) ----

// The nearest trigger on the masked layers along a ray, nearer than maxFraction.
class PhysicsWorld::ClosestSensorRay : public RayHit {
 public:
  ClosestSensorRay(const b2DynamicTree& tree, unsigned mask) : tree_(tree), mask_(mask) {}
  float RayCastCallback(const b2RayCastInput& input, int32 proxy) {
    auto* collider = static_cast<Collider2D*>(tree_.GetUserData(proxy));
    // Handing back the current limit leaves the ray as long as it was, which is the tree's way to
    // pass over a proxy.
    if (!InMask(*collider, mask_)) return input.maxFraction;
    b2RayCastOutput output;
    // The shape is stored in its body's frame, so the body's transform is needed. fixtureBody_ is
    // set for as long as the proxy exists: PlaceSensor sets both, and the proxy is dropped before
    // the pointer is cleared.
    if (!collider->sensorShape_->RayCast(&output, input, collider->fixtureBody_->GetTransform(), 0))
      return input.maxFraction;
    float along = output.fraction;
    // The hit point lies along the whole ray: from (0, 0) to (10, 0), fraction 0.25 gives (2.5,
    // 0).
    return Note(collider, (1.0f - along) * input.p1 + along * input.p2, output.normal, along);
  }

 private:
  const b2DynamicTree& tree_;
  unsigned mask_;
};

// The trigger on the masked layers that contains a point (the lowest id when several do).
class PhysicsWorld::SensorPointQuery {
 public:
  SensorPointQuery(const b2DynamicTree& tree, b2Vec2 point, unsigned mask)
      : tree_(tree), point_(point), mask_(mask) {}
  bool QueryCallback(int32 proxy) {
    auto* collider = static_cast<Collider2D*>(tree_.GetUserData(proxy));
    if (!InMask(*collider, mask_) ||
        !collider->sensorShape_->TestPoint(collider->fixtureBody_->GetTransform(), point_))
      return true;
    if (!hit || collider->id() < hit->id()) hit = collider;
    return true;
  }

  Collider2D* hit = nullptr;

 private:
  const b2DynamicTree& tree_;
  b2Vec2 point_;
  unsigned mask_;
};

// ---- the system ---------------------------------------------------------------------------

PhysicsWorld& PhysicsWorld::Instance() {
  World& world = World::Instance();
  if (auto* existing = world.GetSystem<PhysicsWorld>()) return *existing;
  // It has to be owned by a shared_ptr, or weak_from_this would give components an empty world
  // pointer and they could not unregister.
  auto created = std::make_shared<PhysicsWorld>();
  world.AddSystem(created);
  return *created;
}

PhysicsWorld* PhysicsWorld::Existing() {
  return World::Instance().GetSystem<PhysicsWorld>();
}

PhysicsWorld::PhysicsWorld() {
  CreateBox2dWorld();
}

PhysicsWorld::~PhysicsWorld() {
  // Components that outlive the world (at the end of the program) must not touch its bodies.
  for (Rigidbody2D* body : bodies_) body->Release();
  for (Collider2D* collider : colliders_) collider->Release();
}

void PhysicsWorld::CreateBox2dWorld() {
  box2d_ = std::make_unique<b2World>(b2Vec2(0, Physics2D::kGravity));
  // A new b2World starts with Box2D's default filter, so ours is set again whenever Clear replaces
  // the world.
  box2d_->SetContactFilter(&filter_);
  sensors_ = std::make_unique<b2DynamicTree>();
}

void PhysicsWorld::Clear() {
  // Components let go of their bodies and fixtures first, because CreateBox2dWorld destroys the
  // old world together with them. A collider that outlives this is unregistered, and a later
  // Unregister returns at once.
  for (Rigidbody2D* body : bodies_) body->Release();
  for (Collider2D* collider : colliders_) collider->Release();
  bodies_.clear();
  colliders_.clear();
  colliderById_.clear();
  bodyByObject_.clear();
  triggers_.Clear();
  CreateBox2dWorld();
  dirty_ = true;
  filtersDirty_ = false;
  massesDirty_ = false;
}

void PhysicsWorld::PhysicsStep() {
  // Counted before the push, so that the push stamps syncedStep_ with this step and a query later
  // in the frame need not sync again unless something is dirty.
  ++stepCount_;
  PushTransforms();  // the triggers follow their bodies after the step
  box2d_->Step(Time::kFixedDeltaTime, kVelocityIterations, kPositionIterations);
  for (Rigidbody2D* body : bodies_) WriteBack(*body);
  // The tracker is handed this tree, so the boxes must reach the bodies' new places before it
  // runs.
  MoveSensors();
  triggers_.Step(*box2d_, *sensors_, colliders_, *this);
}

// ---- registers ----------------------------------------------------------------------------

void PhysicsWorld::Register(Rigidbody2D& rb) {
  // body_ doubles as the mark of being registered. A refused second body keeps it null, so its
  // Unregister does nothing.
  if (rb.body_) return;
  GameObject& object = rb.gameObject();
  WF_ASSERT(!bodyByObject_.count(&object), "a second Rigidbody2D on one object");
  if (bodyByObject_.count(&object)) {  // release builds: the first body stays the object's
    log::Error("object '" + object.name() + "' has a second Rigidbody2D; only the first one moves");
    return;
  }
  Transform& t = rb.transform();
  Vec3 position = t.position();
  float degrees = t.eulerAngles().z;
  if (!Finite(position) || !std::isfinite(degrees)) {
    log::Error("object '" + object.name() + "' has a non-finite position; its body starts at 0");
    position = {};
    degrees = 0;
  }
  b2BodyDef def;
  def.position.Set(position.x, position.y);
  def.angle = degrees * kDegToRad;
  def.userData.pointer = reinterpret_cast<uintptr_t>(&rb);
  rb.body_ = box2d_->CreateBody(&def);
  rb.ApplySettings();
  rb.world_ = weak_from_this();
  rb.slot_ = bodies_.size();
  // Kept so that Unregister can find the map entry without asking the component for its object.
  rb.object_ = &object;
  // The pose just used becomes the baseline, so the next SyncBody sees no change until code moves
  // the transform.
  rb.syncedPosition_ = t.position();
  rb.syncedAngle_ = t.eulerAngles().z;
  rb.syncedBodyPosition_ = {def.position.x, def.position.y};
  rb.syncedBodyAngle_ = def.angle;
  bodies_.push_back(&rb);
  bodyByObject_[&object] = &rb;
  dirty_ = true;
}

void PhysicsWorld::Unregister(Rigidbody2D& rb) {
  if (!rb.body_) return;
  // The velocity lives in the Box2D body, so it is copied out before that body is destroyed.
  if (rb.type_ != RigidbodyType2D::Static) {
    b2Vec2 v = rb.body_->GetLinearVelocity();
    rb.velocity_ = {v.x, v.y};
  }
  // Destroying the body frees its fixtures, so colliders on it must forget theirs first. Trigger
  // shapes are not Box2D's and have to be taken out of the tree by hand. The colliders stay
  // registered and get another body at the next sync.
  for (Collider2D* collider : colliders_) {
    if (collider->fixtureBody_ == rb.body_) {
      collider->fixture_ = nullptr;  // goes with the body
      DropSensor(*collider);
      collider->fixtureBody_ = nullptr;
    }
    if (collider->attached_ == &rb) collider->attached_ = nullptr;
  }
  box2d_->DestroyBody(rb.body_);
  // The last entry fills the gap: removing A from {A, B, C} leaves {C, B}, and C's slot becomes 0.
  // When the last one itself goes, its slot equals the new size and nothing needs renumbering.
  bodies_[rb.slot_] = bodies_.back();
  bodies_.pop_back();
  if (rb.slot_ < bodies_.size()) bodies_[rb.slot_]->slot_ = rb.slot_;
  auto it = bodyByObject_.find(rb.object_);
  if (it != bodyByObject_.end() && it->second == &rb) bodyByObject_.erase(it);
  rb.Release();
  dirty_ = true;
}

// No shape is built here; the next sync does that, with the transform and offset as they are by
// then.
void PhysicsWorld::Register(Collider2D& collider) {
  if (collider.registered_) return;
  collider.registered_ = true;
  collider.world_ = weak_from_this();
  collider.slot_ = colliders_.size();
  colliders_.push_back(&collider);
  colliderById_[collider.id_] = &collider;
  dirty_ = true;
}

void PhysicsWorld::Unregister(Collider2D& collider) {
  if (!collider.registered_) return;
  // The fixture goes before the body that may hold it, and Release comes last because it clears
  // the pointers these calls use.
  DestroyFixture(collider);
  DestroyOwnBody(collider);
  colliders_[collider.slot_] = colliders_.back();
  colliders_.pop_back();
  if (collider.slot_ < colliders_.size()) colliders_[collider.slot_]->slot_ = collider.slot_;
  colliderById_.erase(collider.id_);
  triggers_.Forget(collider.id_);
  collider.Release();
  dirty_ = true;
}

// Gives null for an id whose collider has since left, where a stored pointer would dangle.
Collider2D* PhysicsWorld::FindCollider(uint32_t id) const {
  auto it = colliderById_.find(id);
  return it == colliderById_.end() ? nullptr : it->second;
}

// Looks in the register of live bodies, so a body that is switched off is passed over and the
// nearest registered one up the parents is used.
Rigidbody2D* PhysicsWorld::AttachmentOf(const Collider2D& collider) const {
  for (const Transform* t = &collider.transform(); t; t = t->parent()) {
    auto it = bodyByObject_.find(&t->gameObject());
    if (it != bodyByObject_.end()) return it->second;
  }
  return nullptr;
}

// ---- transforms into the world ------------------------------------------------------------

void PhysicsWorld::SyncIfNeeded() {
  // Several ray casts in one frame share one sync. A transform moved between them is not noticed
  // until the next frame or step, unless something marks the world dirty or SyncTransforms is
  // called.
  if (dirty_ || syncedFrame_ != Time::frameCount() || syncedStep_ != stepCount_) SyncTransforms();
}

void PhysicsWorld::SyncTransforms() {
  PushTransforms();
  MoveSensors();
}

void PhysicsWorld::MoveSensors() {
  for (Collider2D* collider : colliders_) MoveSensor(*collider);
}

void PhysicsWorld::PushTransforms() {
  // Bodies go first because SyncCollider measures a shape's place from its body's current position
  // and angle.
  for (Rigidbody2D* body : bodies_) SyncBody(*body);
  for (Collider2D* collider : colliders_) SyncCollider(*collider);
  if (massesDirty_) {
    // Box2D recomputes a body's mass when fixtures are added or destroyed, so the masses are
    // applied once after the collider pass.
    for (Rigidbody2D* body : bodies_) body->ApplyMass();
    massesDirty_ = false;
  }
  dirty_ = false;
  filtersDirty_ = false;
  syncedFrame_ = Time::frameCount();
  syncedStep_ = stepCount_;
}

void PhysicsWorld::SyncBody(Rigidbody2D& rb) {
  b2Body* body = rb.body_;
  if (rb.moveTarget_) {
    Vec2 target = *rb.moveTarget_;
    rb.moveTarget_.reset();
    body->SetTransform(b2Vec2(target.x, target.y), body->GetAngle());
    body->SetAwake(true);
    return;  // the transform follows after the step
  }
  Transform& t = rb.transform();
  Vec3 position = t.position();
  float degrees = t.eulerAngles().z;
  // Compared with the pose last exchanged, not with the body's: a transform that code left alone
  // must not pull the body back.
  if (position == rb.syncedPosition_ && degrees == rb.syncedAngle_) return;
  if (!Finite(position) || !std::isfinite(degrees)) {
    if (!rb.badPoseLogged_) {
      log::Error("object '" + rb.gameObject().name() +
                 "' has a non-finite position; its body stays where it was");
    }
    rb.badPoseLogged_ = true;
    return;
  }
  body->SetTransform(b2Vec2(position.x, position.y), degrees * kDegToRad);
  // SetTransform does not wake a sleeping body, which would then hang wherever it was put.
  if (rb.type_ != RigidbodyType2D::Static) body->SetAwake(true);
  rb.syncedPosition_ = position;
  rb.syncedAngle_ = degrees;
  // Recorded so that WriteBack does not take this move for Box2D's own motion.
  rb.syncedBodyPosition_ = {position.x, position.y};
  rb.syncedBodyAngle_ = body->GetAngle();
}

void PhysicsWorld::WriteBack(Rigidbody2D& rb) {
  b2Body* body = rb.body_;
  b2Vec2 p = body->GetPosition();
  float angle = body->GetAngle();
  bool moved = p.x != rb.syncedBodyPosition_.x || p.y != rb.syncedBodyPosition_.y;
  bool turned = angle != rb.syncedBodyAngle_;
  // A body at rest leaves its transform untouched.
  if (!moved && !turned) return;
  Transform& t = rb.transform();
  // Box2D knows x and y alone, so the object's depth is carried over.
  if (moved) t.setPosition({p.x, p.y, t.position().z});
  if (turned) {
    Vec3 euler = t.eulerAngles();
    euler.z = angle / kDegToRad;
    t.setEulerAngles(euler);
  }
  // Read back rather than copied from p: a round trip through parents or Euler angles may change
  // the last bits, and SyncBody compares exactly.
  rb.syncedPosition_ = t.position();
  rb.syncedAngle_ = t.eulerAngles().z;
  rb.syncedBodyPosition_ = {p.x, p.y};
  rb.syncedBodyAngle_ = angle;
}

void PhysicsWorld::SyncCollider(Collider2D& collider) {
  Transform& t = collider.transform();
  Vec3 center = t.TransformPoint(Vec3(collider.offset_));
  Vec3 scale = t.lossyScale();
  float degrees = t.eulerAngles().z;
  if (!Finite(center) || !Finite(scale) || !std::isfinite(degrees)) {
    // The collider stays registered, so its shape returns at the first sync that finds finite
    // values.
    DestroyFixture(collider);  // no shape while its place is unknown
    return;
  }
  b2Body& body = BodyFor(collider, AttachmentOf(collider));
  b2Vec2 bodyPosition = body.GetPosition();
  float bodyAngle = body.GetAngle();
  ColliderPlacement placement;
  // Undoes the body's move and turn. With the body at (5, 2) turned 90 degrees and the centre at
  // (5, 3), the difference (0, 1) turns back to (1, 0).
  placement.center = Rotate({center.x - bodyPosition.x, center.y - bodyPosition.y}, -bodyAngle);
  placement.angle = degrees * kDegToRad - bodyAngle;
  // A mirrored object has a negative scale; its size is the same.
  Vec2 extents = collider.Extents({std::fabs(scale.x), std::fabs(scale.y)});
  auto clampExtent = [](float e) {
    // Zero, and anything not finite, becomes 0.001.
    return std::isfinite(e) ? std::max(e, kMinExtent) : kMinExtent;
  };
  placement.extents = {clampExtent(extents.x), clampExtent(extents.y)};
  placement.trigger = collider.isTrigger_;
  int layer = collider.gameObject().layer();

  bool placed = collider.fixture_ || collider.sensorProxy_ >= 0;
  // An unchanged shape is kept, because rebuilding a fixture throws away its contacts. The trigger
  // flag is part of the placement, so switching it forces a rebuild.
  if (placed && collider.fixtureBody_ == &body && placement == collider.placement_) {
    if (collider.fixture_ && (layer != collider.filterLayer_ || filtersDirty_)) {
      // Makes Box2D ask LayerContactFilter again about this fixture's pairs.
      collider.fixture_->Refilter();
    }
    collider.filterLayer_ = layer;
    return;
  }
  DestroyFixture(collider);
  collider.placement_ = placement;
  collider.filterLayer_ = layer;
  if (placement.trigger) {
    PlaceSensor(collider, body, placement);
    return;
  }
  std::unique_ptr<b2Shape> shape = collider.MakeShape(placement);
  b2FixtureDef def;
  // CreateFixture clones the shape, so this one may go at the end of the function.
  def.shape = shape.get();
  def.density = kSolidDensity;
  def.userData.pointer = reinterpret_cast<uintptr_t>(&collider);
  collider.fixture_ = body.CreateFixture(&def);
  massesDirty_ = true;
  collider.fixtureBody_ = &body;
}

void PhysicsWorld::PlaceSensor(Collider2D& collider, b2Body& body,
                               const ColliderPlacement& placement) {
  // No fixture holds a clone of a trigger's shape, so the collider keeps it for the queries.
  collider.sensorShape_ = collider.MakeShape(placement);
  collider.fixtureBody_ = &body;
  b2AABB box;
  collider.sensorShape_->ComputeAABB(&box, body.GetTransform(), 0);
  collider.sensorProxy_ = sensors_->CreateProxy(box, &collider);
  // The baseline from which MoveSensor measures how far the body has gone.
  collider.sensorAt_ = {body.GetPosition().x, body.GetPosition().y};
  collider.sensorAngle_ = body.GetAngle();
}

void PhysicsWorld::MoveSensor(Collider2D& collider) {
  if (collider.sensorProxy_ < 0) return;
  const b2Body& body = *collider.fixtureBody_;
  b2Vec2 at = body.GetPosition();
  b2Vec2 moved(at.x - collider.sensorAt_.x, at.y - collider.sensorAt_.y);
  // The shape is fixed in the body's frame, so its box changes only when the body moves or turns;
  // changed placements go through PlaceSensor.
  if (moved.x == 0 && moved.y == 0 && body.GetAngle() == collider.sensorAngle_) return;
  collider.sensorAt_ = {at.x, at.y};
  collider.sensorAngle_ = body.GetAngle();
  b2AABB box;
  collider.sensorShape_->ComputeAABB(&box, body.GetTransform(), 0);
  // The tree stretches the box the way it moves, as Box2D does for its own, so that a walker
  // is put back into the tree only every few steps.
  sensors_->MoveProxy(collider.sensorProxy_, box, moved);
}

void PhysicsWorld::DropSensor(Collider2D& collider) {
  if (collider.sensorProxy_ >= 0) sensors_->DestroyProxy(collider.sensorProxy_);
  // With -1 stored, a second call is harmless; several teardown paths come through here.
  collider.sensorProxy_ = -1;
  collider.sensorShape_.reset();
}

b2Body& PhysicsWorld::BodyFor(Collider2D& collider, Rigidbody2D* attached) {
  collider.attached_ = attached;
  if (attached) {
    // A collider that gained a rigidbody must not leave its old static body behind. This also
    // drops a shape that sat on it, so SyncCollider builds a new one.
    DestroyOwnBody(collider);
    return *attached->body_;
  }
  if (collider.ownBody_) {
    SyncOwnBody(collider);
    return *collider.ownBody_;
  }
  Transform& t = collider.transform();
  Vec3 position = t.position();
  float degrees = t.eulerAngles().z;
  b2BodyDef def;
  def.type = b2_staticBody;
  def.position.Set(position.x, position.y);
  def.angle = degrees * kDegToRad;
  // Static, so gravity and contacts do not move it; SyncOwnBody makes it follow the transform.
  collider.ownBody_ = box2d_->CreateBody(&def);
  collider.ownSyncedPosition_ = position;
  collider.ownSyncedAngle_ = degrees;
  return *collider.ownBody_;
}

void PhysicsWorld::SyncOwnBody(Collider2D& collider) {
  Transform& t = collider.transform();
  Vec3 position = t.position();
  float degrees = t.eulerAngles().z;
  if (position == collider.ownSyncedPosition_ && degrees == collider.ownSyncedAngle_) return;
  collider.ownBody_->SetTransform(b2Vec2(position.x, position.y), degrees * kDegToRad);
  collider.ownSyncedPosition_ = position;
  collider.ownSyncedAngle_ = degrees;
}

void PhysicsWorld::DestroyFixture(Collider2D& collider) {
  if (collider.fixture_ && collider.fixtureBody_) {
    collider.fixtureBody_->DestroyFixture(collider.fixture_);
    // Losing a fixture changes the body's mass, so PushTransforms has to apply masses again.
    massesDirty_ = true;
  }
  DropSensor(collider);
  collider.fixture_ = nullptr;
  collider.fixtureBody_ = nullptr;
}

void PhysicsWorld::DestroyOwnBody(Collider2D& collider) {
  if (!collider.ownBody_) return;
  // The shape may sit on a rigidbody's body instead, and then it must survive.
  if (collider.fixtureBody_ == collider.ownBody_) {
    collider.fixture_ = nullptr;  // goes with the body
    DropSensor(collider);
    collider.fixtureBody_ = nullptr;
  }
  box2d_->DestroyBody(collider.ownBody_);
  collider.ownBody_ = nullptr;
}

// ---- queries ------------------------------------------------------------------------------

std::optional<RaycastHit2D> PhysicsWorld::Raycast(Vec2 origin, Vec2 direction, float distance,
                                                  unsigned layerMask) {
  // An infinite distance is allowed and means an endless ray; NaN is not.
  if (!Finite(origin) || !Finite(direction) || std::isnan(distance)) {
    log::Error("ray cast with a non-finite origin, direction or distance");
    return std::nullopt;
  }
  if (distance < 0) return std::nullopt;
  SyncIfNeeded();
  Vec2 dir = direction.Normalized();
  // Box2D's shape ray casts miss a shape the ray starts in, so this is asked first. It also lets a
  // ray of length 0 or without direction report a collider around its origin.
  if (auto inside = StartInside(origin, dir, layerMask)) return inside;
  float length = std::min(distance, kMaxRayLength);
  if (dir == Vec2{} || length <= 0) return std::nullopt;
  ClosestRay ray(layerMask);
  b2Vec2 from(origin.x, origin.y);
  b2Vec2 to(origin.x + dir.x * length, origin.y + dir.y * length);
  box2d_->RayCast(&ray, from, to);
  // The triggers nearer than the nearest solid.
  ClosestSensorRay sensorRay(*sensors_, layerMask);
  // The trigger ray starts already cut at the solid hit: with a solid at fraction 0.4, triggers
  // beyond 0.4 are not considered.
  b2RayCastInput input{from, to, ray.hit ? ray.fraction : 1.0f};
  sensors_->RayCast(&sensorRay, input);
  // A trigger found under that limit therefore wins without a comparison.
  const RayHit& nearest = sensorRay.hit ? static_cast<const RayHit&>(sensorRay) : ray;
  if (!nearest.hit) return std::nullopt;
  // Fractions are of the cut length and dir has length 1, so 0.25 of a 10 unit ray is a distance
  // of 2.5.
  return RaycastHit2D{nearest.hit, nearest.point, nearest.fraction * length, nearest.normal};
}

std::optional<RaycastHit2D> PhysicsWorld::StartInside(Vec2 origin, Vec2 direction,
                                                      unsigned layerMask) {
  b2Vec2 point(origin.x, origin.y);
  PointQuery query(point, layerMask);
  b2AABB box;
  // The small box merely gathers candidates; both queries then test the exact point.
  box.lowerBound.Set(origin.x - kPointProbe, origin.y - kPointProbe);
  box.upperBound.Set(origin.x + kPointProbe, origin.y + kPointProbe);
  box2d_->QueryAABB(&query, box);
  SensorPointQuery sensorQuery(*sensors_, point, layerMask);
  sensors_->Query(&sensorQuery, box);
  Collider2D* hit = query.hit;
  // The lowest id wins across solids and triggers too, as within each query.
  if (sensorQuery.hit && (!hit || sensorQuery.hit->id() < hit->id())) hit = sensorQuery.hit;
  if (!hit) return std::nullopt;
  return RaycastHit2D{hit, origin, 0, -direction};
}

}  // namespace eng
