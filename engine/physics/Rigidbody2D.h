#pragma once

#include <memory>
#include <optional>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

class b2Body;

namespace eng {

class GameObject;
class PhysicsWorld;

enum class RigidbodyType2D { Dynamic, Kinematic, Static };

// A body of the 2D physics world for this object and its children's colliders. Dynamic bodies
// fall under gravity (scaled by gravityScale) and are pushed by solid colliders; kinematic ones
// move only by their velocity; static ones stay where their transform puts them.
//
// Positions set on the transform by code or tweens move the body at the next physics step;
// the body's motion is written back to the transform after each step. The body takes part in
// the simulation while the component is enabled on an active object; its settings and velocity
// are kept while it is out.
class Rigidbody2D : public Component {
 public:
  ~Rigidbody2D() override;

  RigidbodyType2D bodyType() const { return type_; }
  void setBodyType(RigidbodyType2D type);
  // Static bodies read zero.
  Vec2 velocity() const;
  void setVelocity(Vec2 velocity);
  float gravityScale() const { return gravityScale_; }
  void setGravityScale(float scale);
  // The body's mass, 1 by default, whatever its colliders: triggers alone still fall.
  float mass() const { return mass_; }
  // A mass that is not finite and positive is ignored with a logged error.
  void setMass(float mass);
  bool freezeRotation() const { return freezeRotation_; }
  void setFreezeRotation(bool freeze);
  // The body's own position: the transform's after each step.
  Vec2 position() const;
  // Puts the body at a point at the next physics step; the transform follows after it.
  void MovePosition(Vec2 position);
  bool simulated() const { return body_ != nullptr; }

  void OnEnable() override;
  void OnDisable() override;

 private:
  friend class PhysicsWorld;

  // Gives a new body the component's kind, velocity, gravity and rotation lock.
  void ApplySettings();
  // Box2D derives mass from the solid shapes: put the component's own mass back.
  void ApplyMass();
  void Release();

  RigidbodyType2D type_ = RigidbodyType2D::Dynamic;
  Vec2 velocity_;
  float gravityScale_ = 1;
  float mass_ = 1;
  bool freezeRotation_ = false;
  std::optional<Vec2> moveTarget_;

  // Kept by the physics world while the body is simulated. The body belongs to the Box2D world.
  std::weak_ptr<PhysicsWorld> world_;
  b2Body* body_ = nullptr;
  size_t slot_ = 0;
  const GameObject* object_ = nullptr;
  // The transform and the body as the last sync left them: a difference is a move.
  Vec3 syncedPosition_;
  float syncedAngle_ = 0;
  Vec2 syncedBodyPosition_;
  float syncedBodyAngle_ = 0;
  bool badPoseLogged_ = false;
};

}  // namespace eng
