/*
 * Joins colliders to the physics world and tells it when their shape changes. Enabling registers a
 * collider; disabling or destroying it unregisters it through a weak pointer, which is empty once
 * the world has let go. The setters do no Box2D work: they mark the world dirty, and the next sync
 * compares placements.
 */
#include "engine/physics/Collider2D.h"

#include <box2d/b2_shape.h>

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody2D.h"

namespace eng {
namespace {

uint32_t NextColliderId() {
  static uint32_t next = 0;
  return ++next;
}

}  // namespace

Collider2D::Collider2D() : id_(NextColliderId()) {}

// The derived part is gone by now, so Unregister must not call Extents or MakeShape.
Collider2D::~Collider2D() {
  if (auto world = world_.lock()) world->Unregister(*this);
}

void Collider2D::OnEnable() {
  PhysicsWorld::Instance().Register(*this);
}

void Collider2D::OnDisable() {
  if (auto world = world_.lock()) world->Unregister(*this);
}

// Drops the pointers without freeing what Box2D owns; the caller destroys that.
void Collider2D::Release() {
  registered_ = false;
  attached_ = nullptr;
  ownBody_ = nullptr;
  fixture_ = nullptr;
  sensorShape_.reset();
  sensorProxy_ = -1;
  fixtureBody_ = nullptr;
  world_.reset();
}

void Collider2D::setOffset(Vec2 offset) {
  if (!std::isfinite(offset.x) || !std::isfinite(offset.y)) {
    log::Error("a non-finite collider offset on '" + gameObject().name() + "' was ignored");
    return;
  }
  offset_ = offset;
  ShapeChanged();
}

void Collider2D::setIsTrigger(bool trigger) {
  isTrigger_ = trigger;
  ShapeChanged();
}

const std::string& Collider2D::tag() const {
  return gameObject().tag();
}

Rigidbody2D* Collider2D::attachedRigidbody() const {
  for (const Transform* t = &transform(); t; t = t->parent()) {
    if (auto* body = t->gameObject().GetComponent<Rigidbody2D>()) {
      // A disabled body is passed over and the walk goes on to the parents.
      if (body->isActiveAndEnabled()) return body;
    }
  }
  return nullptr;
}

void Collider2D::ShapeChanged() {
  if (auto world = world_.lock()) world->MarkDirty();
}

}  // namespace eng
