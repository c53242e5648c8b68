#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Ref.h"

class b2DynamicTree;
class b2Shape;
class b2World;
struct b2AABB;

namespace eng {

class Collider2D;
class PhysicsWorld;

// The trigger overlaps of the physics world from one step to the next. Box2D makes no contacts
// between two non-dynamic bodies, so the overlaps are found here instead, for any two colliders
// on different bodies whose layers collide, of which at least one is a trigger and at least one
// is on an object with a component that hears triggers. Overlaps that nobody could hear are
// not tracked at all, so a component that comes to hear during one hears it begin.
class TriggerTracker {
 public:
  // Finds the overlaps of this step, compares them with the last step's and reports the
  // changes. Reports are collected before any is made.
  void Step(const b2World& world, const b2DynamicTree& sensors,
            const std::vector<Collider2D*>& colliders, const PhysicsWorld& physics);
  // Ends the overlaps of a collider that leaves the world, without reports.
  void Forget(uint32_t colliderId);
  void Clear() { pairs_.clear(); }
  size_t pairCount() const { return pairs_.size(); }

 private:
  enum class Kind { Enter, Stay, Exit };
  struct Touch {
    uint64_t key;
    Collider2D* a;  // the lower id
    Collider2D* b;
  };
  // Raw pointers for speed, used only while their handles read as alive.
  struct Report {
    Kind kind;
    Ref<Collider2D> a;
    Ref<Collider2D> b;
    Collider2D* rawA;
    Collider2D* rawB;
  };

  void FindOverlaps(const b2World& world, const b2DynamicTree& sensors,
                    const std::vector<Collider2D*>& colliders);
  static const b2Shape& ShapeOf(const Collider2D& collider);
  static b2AABB TightBox(const Collider2D& collider);
  static bool Upright(const Collider2D& collider);
  static bool Overlap(const Collider2D& a, const b2AABB& boxA, const Collider2D& b);
  void Compare(const PhysicsWorld& physics);
  void Dispatch(std::vector<Report> reports);
  static bool Reportable(const Collider2D* collider);
  void Note(Kind kind, Collider2D* a, Collider2D* b);
  static void Deliver(Kind kind, Collider2D& receiver, const Ref<Collider2D>& self,
                      Collider2D& other, const Ref<Collider2D>& keep);

  std::vector<uint64_t> pairs_;     // the last step's overlaps, sorted
  std::vector<Touch> touches_;      // this step's, sorted
  std::vector<Collider2D*> found_;  // one collider's query, kept to spare the allocations
  std::vector<Report> reports_;
};

}  // namespace eng
