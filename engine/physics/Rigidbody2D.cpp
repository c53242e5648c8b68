/*
 * Keeps the settings in the component and copies them to a Box2D body while there is one. Enabling
 * registers with the physics world and disabling unregisters. The setters store their value first
 * and touch body_ only when it is set, so a change made outside the simulation waits for
 * ApplySettings to hand it to the next body. Numbers that are not finite are refused before they
 * are stored or reach Box2D.
 */
#include "engine/physics/Rigidbody2D.h"

#include <box2d/box2d.h>

#include <cmath>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/physics/PhysicsWorld.h"

namespace eng {
namespace {

b2BodyType ToBox2d(RigidbodyType2D type) {
  switch (type) {
    case RigidbodyType2D::Kinematic:
      return b2_kinematicBody;
    case RigidbodyType2D::Static:
      return b2_staticBody;
    case RigidbodyType2D::Dynamic:
      break;
  }
  return b2_dynamicBody;
}

bool Finite(Vec2 v) {
  return std::isfinite(v.x) && std::isfinite(v.y);
}

}  // namespace

Rigidbody2D::~Rigidbody2D() {
  // The world is held weakly: a component that was never registered, or that outlives the world,
  // has nothing to leave.
  if (auto world = world_.lock()) world->Unregister(*this);
}

void Rigidbody2D::OnEnable() {
  PhysicsWorld::Instance().Register(*this);
}

void Rigidbody2D::OnDisable() {
  if (auto world = world_.lock()) world->Unregister(*this);
}

void Rigidbody2D::ApplySettings() {
  body_->SetType(ToBox2d(type_));
  body_->SetGravityScale(gravityScale_);
  body_->SetFixedRotation(freezeRotation_);
  if (type_ != RigidbodyType2D::Static) {
    body_->SetLinearVelocity(b2Vec2(velocity_.x, velocity_.y));
  }
  // Last, because SetType and SetFixedRotation can make Box2D recompute the mass from the shapes.
  ApplyMass();
}

void Rigidbody2D::ApplyMass() {
  if (type_ != RigidbodyType2D::Dynamic) return;
  // Start again from the shapes' own figures, so repeated calls do not scale an earlier override.
  // If the shapes give mass 4 and inertia 2, a mass_ of 1 makes the inertia 2 * 1 / 4 = 0.5. The
  // centre of mass stays where the shapes put it.
  body_->ResetMassData();
  b2MassData data;
  body_->GetMassData(&data);
  // Same shapes, another mass: the turning inertia scales with it.
  data.I = data.mass > 0 ? data.I * mass_ / data.mass : 0;
  data.mass = mass_;
  body_->SetMassData(&data);
}

void Rigidbody2D::Release() {
  body_ = nullptr;
  object_ = nullptr;
  world_.reset();
}

void Rigidbody2D::setBodyType(RigidbodyType2D type) {
  type_ = type;
  if (!body_) return;
  body_->SetType(ToBox2d(type));
  ApplyMass();
}

void Rigidbody2D::setMass(float mass) {
  if (!std::isfinite(mass) || mass <= 0) {
    log::Error("a mass of " + std::to_string(mass) + " for '" + gameObject().name() +
               "' was ignored; it must be above 0");
    return;
  }
  mass_ = mass;
  if (body_) ApplyMass();
}

Vec2 Rigidbody2D::velocity() const {
  if (type_ == RigidbodyType2D::Static) return {};
  // Outside the simulation the stored value answers; inside it Box2D's does, since gravity and
  // collisions change that one without touching velocity_.
  if (!body_) return velocity_;
  b2Vec2 v = body_->GetLinearVelocity();
  return {v.x, v.y};
}

void Rigidbody2D::setVelocity(Vec2 velocity) {
  if (!Finite(velocity)) {
    log::Error("a non-finite velocity for '" + gameObject().name() + "' was ignored");
    return;
  }
  velocity_ = velocity;
  if (body_ && type_ != RigidbodyType2D::Static) {
    body_->SetLinearVelocity(b2Vec2(velocity.x, velocity.y));
  }
}

void Rigidbody2D::setGravityScale(float scale) {
  if (!std::isfinite(scale)) {
    log::Error("a non-finite gravity scale for '" + gameObject().name() + "' was ignored");
    return;
  }
  gravityScale_ = scale;
  if (body_) {
    body_->SetGravityScale(scale);
    body_->SetAwake(true);  // a resting body would otherwise ignore its new gravity
  }
}

void Rigidbody2D::setFreezeRotation(bool freeze) {
  freezeRotation_ = freeze;
  if (body_) body_->SetFixedRotation(freeze);
}

Vec2 Rigidbody2D::position() const {
  if (!body_) return transform().position().xy();
  b2Vec2 p = body_->GetPosition();
  return {p.x, p.y};
}

void Rigidbody2D::MovePosition(Vec2 position) {
  if (!Finite(position)) {
    log::Error("a non-finite move for '" + gameObject().name() + "' was ignored");
    return;
  }
  // Only noted here, without moving the body; a second call before the target is used replaces the
  // first.
  moveTarget_ = position;
}

}  // namespace eng
