#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/World.h"

namespace wf {

// A weak handle to the scene component that plays a role `I` for the level controller (the enemy
// manager, the result screen, the knapsack ...). The role is a small interface the component
// implements; the level controller holds the component by this handle and skips its work when
// nobody plays the role, so the collaborators can join the play scene one by one.
template <class I>
class SeamRef {
 public:
  SeamRef() = default;

  // The first active component of the scene that plays the role; empty when none does.
  static SeamRef Find() {
    SeamRef found;
    for (I* role : eng::World::Instance().FindObjectsOfType<I>()) {
      if (auto* component = dynamic_cast<eng::Component*>(role)) {
        found.component_ = component;
        break;
      }
    }
    return found;
  }

  // Keeps `component` when it plays the role; otherwise stays empty.
  void Set(eng::Component* component) {
    component_ = dynamic_cast<I*>(component) ? component : nullptr;
  }
  // Looks for a player of the role when none is held (or the held one was destroyed).
  void ResolveIfMissing() {
    if (!get()) *this = Find();
  }

  I* get() const { return dynamic_cast<I*>(component_.get()); }
  explicit operator bool() const { return get() != nullptr; }
  I* operator->() const { return get(); }
  eng::Component* component() const { return component_.get(); }

 private:
  eng::Ref<eng::Component> component_;
};

}  // namespace wf
