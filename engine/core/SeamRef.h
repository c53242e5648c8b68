#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/World.h"

namespace eng {

// A weak handle to the scene component that plays a role `I` for code that must not name the
// component's class: a small interface the component implements (the level controller's view
// of the enemy manager, the actor base's view of the camera ...). The holder skips its work
// while nobody plays the role, so the collaborators can join a scene one by one and a lower
// folder of the game never includes a higher one.
template <class I>
class SeamRef {
 public:
  SeamRef() = default;

  // The first active component of the scene that plays the role (or the first at all with
  // `includeInactive`); empty when none does.
  static SeamRef Find(bool includeInactive = false) {
    SeamRef found;
    for (I* role : World::Instance().FindObjectsOfType<I>(includeInactive)) {
      if (auto* component = dynamic_cast<Component*>(role)) {
        found.component_ = component;
        found.role_ = role;
        break;
      }
    }
    return found;
  }
  // The first component of `object` that plays the role; empty when none does.
  static SeamRef On(const GameObject& object) {
    SeamRef found;
    found.Set(dynamic_cast<Component*>(object.GetComponent<I>()));
    return found;
  }

  // Keeps `component` when it plays the role; otherwise stays empty.
  void Set(Component* component) {
    role_ = dynamic_cast<I*>(component);
    component_ = role_ ? component : nullptr;
  }
  void reset() {
    component_.reset();
    role_ = nullptr;
  }
  // Looks for a player of the role when none is held (or the held one was destroyed).
  void ResolveIfMissing() {
    if (!get()) *this = Find();
  }

  // The role's address is kept from the cast that found it: fighters ask for the camera and the
  // map every frame, and a cross cast each time cost more than the question.
  I* get() const { return component_.alive() ? role_ : nullptr; }
  explicit operator bool() const { return get() != nullptr; }
  I* operator->() const { return get(); }
  Component* component() const { return component_.get(); }

 private:
  Ref<Component> component_;
  I* role_ = nullptr;  // read only while component_ is alive
};

}  // namespace eng
