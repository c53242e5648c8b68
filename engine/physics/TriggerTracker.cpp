#include "engine/physics/TriggerTracker.h"

#include <box2d/box2d.h>

#include <algorithm>
#include <string_view>

#include "engine/core/GameObject.h"
#include "engine/core/Guard.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/PhysicsWorld.h"

namespace eng {
namespace {

uint64_t PairKey(uint32_t a, uint32_t b) {
  return (static_cast<uint64_t>(a) << 32) | b;
}

Collider2D* ColliderOf(b2Fixture* fixture) {
  return reinterpret_cast<Collider2D*>(fixture->GetUserData().pointer);
}

// Gathers the colliders whose boxes overlap one collider's box: the solid ones from Box2D's
// world, the triggers from the tree of triggers.
class BoxQuery : public b2QueryCallback {
 public:
  BoxQuery(const b2DynamicTree& sensors, std::vector<Collider2D*>& found)
      : sensors_(sensors), found_(found) {}
  bool ReportFixture(b2Fixture* fixture) override {
    found_.push_back(ColliderOf(fixture));
    return true;
  }
  bool QueryCallback(int32 proxy) {
    found_.push_back(static_cast<Collider2D*>(sensors_.GetUserData(proxy)));
    return true;
  }

 private:
  const b2DynamicTree& sensors_;
  std::vector<Collider2D*>& found_;
};

}  // namespace

void TriggerTracker::Step(const b2World& world, const b2DynamicTree& sensors,
                          const std::vector<Collider2D*>& colliders, const PhysicsWorld& physics) {
  FindOverlaps(world, sensors, colliders);
  Compare(physics);
  std::vector<Report> reports;
  reports.swap(reports_);
  Dispatch(std::move(reports));
}

const b2Shape& TriggerTracker::ShapeOf(const Collider2D& collider) {
  return collider.fixture_ ? *collider.fixture_->GetShape() : *collider.sensorShape_;
}

// The box around a collider's shape, its skin included (the queries' boxes are fattened).
b2AABB TriggerTracker::TightBox(const Collider2D& collider) {
  b2AABB box;
  ShapeOf(collider).ComputeAABB(&box, collider.fixtureBody_->GetTransform(), 0);
  return box;
}

// A box collider that is not turned: its shape is its tight box.
bool TriggerTracker::Upright(const Collider2D& collider) {
  const b2Shape& shape = ShapeOf(collider);
  if (shape.GetType() != b2Shape::e_polygon || collider.fixtureBody_->GetAngle() != 0) return false;
  const auto& polygon = static_cast<const b2PolygonShape&>(shape);
  return polygon.m_count == 4 && polygon.m_normals[0].x == 0 && polygon.m_normals[0].y == -1;
}

bool TriggerTracker::Overlap(const Collider2D& a, const b2AABB& boxA, const Collider2D& b) {
  if (!b2TestOverlap(boxA, TightBox(b))) return false;
  if (Upright(a) && Upright(b)) return true;  // the boxes are the shapes, skins and all
  return b2TestOverlap(&ShapeOf(a), 0, &ShapeOf(b), 0, a.fixtureBody_->GetTransform(),
                       b.fixtureBody_->GetTransform());
}

void TriggerTracker::FindOverlaps(const b2World& world, const b2DynamicTree& sensors,
                                  const std::vector<Collider2D*>& colliders) {
  touches_.clear();
  BoxQuery query(sensors, found_);
  for (Collider2D* self : colliders) {
    // An overlap is found from a side that can hear it: a crowd of fighters' parts, which no
    // component listens to, costs nothing here however tightly it packs.
    if (!self->fixtureBody_ || !self->gameObject().hearsTriggers()) continue;
    b2AABB box = TightBox(*self);
    found_.clear();
    sensors.Query(&query, box);
    if (self->isTrigger_) world.QueryAABB(&query, box);  // two solids make no trigger pair
    int layer = self->gameObject().layer();
    for (Collider2D* other : found_) {
      if (!other || other == self || other->fixtureBody_ == self->fixtureBody_) continue;
      // Two sides that both hear find each other twice: count the pair from the lower id only.
      if (other->id_ < self->id_ && other->gameObject().hearsTriggers()) continue;
      if (!Physics2D::GetLayerCollision(layer, other->gameObject().layer())) continue;
      if (!Overlap(*self, box, *other)) continue;
      bool lowFirst = self->id_ < other->id_;
      Collider2D* a = lowFirst ? self : other;
      Collider2D* b = lowFirst ? other : self;
      touches_.push_back({PairKey(a->id_, b->id_), a, b});
    }
  }
  std::sort(touches_.begin(), touches_.end(),
            [](const Touch& x, const Touch& y) { return x.key < y.key; });
}

void TriggerTracker::Compare(const PhysicsWorld& physics) {
  reports_.clear();
  size_t i = 0;
  size_t j = 0;
  while (i < touches_.size() || j < pairs_.size()) {
    if (j == pairs_.size() || (i < touches_.size() && touches_[i].key < pairs_[j])) {
      Note(Kind::Enter, touches_[i].a, touches_[i].b);
      ++i;
    } else if (i == touches_.size() || pairs_[j] < touches_[i].key) {
      // Pairs of colliders that left the world were forgotten: both of these are still in it.
      Collider2D* a = physics.FindCollider(static_cast<uint32_t>(pairs_[j] >> 32));
      Collider2D* b = physics.FindCollider(static_cast<uint32_t>(pairs_[j] & 0xFFFFFFFFu));
      if (a && b) Note(Kind::Exit, a, b);
      ++j;
    } else {
      Note(Kind::Stay, touches_[i].a, touches_[i].b);
      ++i;
      ++j;
    }
  }
  pairs_.clear();
  for (const Touch& t : touches_) pairs_.push_back(t.key);
}

void TriggerTracker::Note(Kind kind, Collider2D* a, Collider2D* b) {
  reports_.push_back({kind, a, b, a, b});
}

void TriggerTracker::Forget(uint32_t colliderId) {
  std::erase_if(pairs_, [colliderId](uint64_t key) {
    return static_cast<uint32_t>(key >> 32) == colliderId ||
           static_cast<uint32_t>(key & 0xFFFFFFFFu) == colliderId;
  });
}

bool TriggerTracker::Reportable(const Collider2D* collider) {
  if (!collider || !collider->simulated()) return false;
  const GameObject& object = collider->gameObject();
  return !object.destroyRequested() && object.activeInHierarchy();
}

void TriggerTracker::Dispatch(std::vector<Report> reports) {
  for (const Report& report : reports) {
    // A collider that an earlier report destroyed or switched off reports nothing more.
    if (!report.a.alive() || !report.b.alive()) continue;
    if (!Reportable(report.rawA) || !Reportable(report.rawB)) continue;
    Deliver(report.kind, *report.rawA, report.a, *report.rawB, report.b);
    // The first side may have removed the second; the contact still happened for the first.
    if (report.a.alive() && report.b.alive() && Reportable(report.rawB)) {
      Deliver(report.kind, *report.rawB, report.b, *report.rawA, report.a);
    }
  }
}

void TriggerTracker::Deliver(Kind kind, Collider2D& receiver, const Ref<Collider2D>& self,
                             Collider2D& other, const Ref<Collider2D>& keep) {
  static constexpr std::string_view kNames[] = {"OnTriggerEnter2D", "OnTriggerStay2D",
                                                "OnTriggerExit2D"};
  std::string_view name = kNames[static_cast<int>(kind)];
  // Walked by index: a callback may add components. While both colliders live, so do the
  // components of their objects (they are freed only when the whole world is cleared, which
  // empties these handles too).
  const GameObject& object = receiver.gameObject();
  size_t count = object.components().size();
  for (size_t i = 0; i < count && i < object.components().size(); ++i) {
    if (!self.alive() || !keep.alive()) return;
    Component* c = object.components()[i].get();
    if (!c->isActiveAndEnabled()) continue;
    Guarded(c, name, [&] {
      switch (kind) {
        case Kind::Enter:
          c->OnTriggerEnter2D(other);
          break;
        case Kind::Stay:
          c->OnTriggerStay2D(other);
          break;
        case Kind::Exit:
          c->OnTriggerExit2D(other);
          break;
      }
    });
  }
}

}  // namespace eng
