#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "support/WorldFixture.h"

namespace test {

// Writes the trigger reports its object gets as "<frame> <kind> <other object>", into its own
// entries or into a list of the test's that outlives the object.
class TriggerJournal : public eng::Component {
 public:
  explicit TriggerJournal(std::vector<std::string>* out = nullptr) : out_(out ? out : &entries) {}
  void OnTriggerEnter2D(eng::Collider2D& other) override { Note("enter", other); }
  void OnTriggerStay2D(eng::Collider2D& other) override { Note("stay", other); }
  void OnTriggerExit2D(eng::Collider2D& other) override { Note("exit", other); }

  std::vector<std::string> entries;
  int Count(const std::string& kind) const {
    int n = 0;
    for (const auto& e : entries) n += e.find(" " + kind + " ") != std::string::npos;
    return n;
  }

 private:
  std::vector<std::string>* out_;
  void Note(const char* kind, eng::Collider2D& other) {
    out_->push_back(std::to_string(eng::Time::frameCount()) + " " + kind + " " +
                    other.gameObject().name());
  }
};

// One physics step per frame, and a few ways to make colliders.
class PhysicsFixture : public WorldFixture {
 protected:
  static constexpr float kStep = eng::Time::kFixedDeltaTime;

  void TearDown() override {
    WorldFixture::TearDown();
    eng::Physics2D::ResetLayerCollisions();
  }
  void Steps(int count) { Frames(count, kStep); }

  // An object at pos with a box collider and, if asked, a body of the given kind.
  eng::GameObject& Box(const std::string& name, eng::Vec2 pos, eng::Vec2 size = {1, 1},
                       bool trigger = false,
                       std::optional<eng::RigidbodyType2D> body = std::nullopt) {
    auto& o = eng::GameObject::Create(name);
    o.transform().setPosition(pos);
    if (body) {
      auto& rb = o.AddComponent<eng::Rigidbody2D>();
      rb.setBodyType(*body);
      rb.setGravityScale(0);
    }
    auto& box = o.AddComponent<eng::BoxCollider2D>();
    box.setSize(size);
    box.setIsTrigger(trigger);
    return o;
  }
  TriggerJournal& Journal(eng::GameObject& o) { return o.AddComponent<TriggerJournal>(); }
};

}  // namespace test
