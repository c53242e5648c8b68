#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Message.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

namespace eng {

class World;

// A scene object: a name, a tag, a layer, an active flag, a transform and its components.
// Objects are owned by the world; code keeps Ref<GameObject> handles to them.
class GameObject : public std::enable_shared_from_this<GameObject> {
 public:
  GameObject(World& world, std::string name);
  GameObject(const GameObject&) = delete;
  GameObject& operator=(const GameObject&) = delete;
  ~GameObject();

  // A new empty object at the root of the scene (or under parent), active.
  static GameObject& Create(std::string name, Transform* parent = nullptr);
  // The first active object by name, or by slash path from a root object ("Canvas/UI/btn").
  static GameObject* Find(std::string_view path);
  // Like Find, but a missing object is a Fault naming the path.
  static GameObject& Require(std::string_view path);
  static std::vector<GameObject*> FindGameObjectsWithTag(std::string_view tag);

  const std::string& name() const { return name_; }
  void setName(std::string name) { name_ = std::move(name); }
  const std::string& tag() const { return tag_; }
  void setTag(std::string tag) { tag_ = std::move(tag); }
  bool CompareTag(std::string_view tag) const { return tag_ == tag; }
  int layer() const { return layer_; }
  void setLayer(int layer) { layer_ = layer; }

  bool activeSelf() const { return activeSelf_; }
  bool activeInHierarchy() const;
  void SetActive(bool active);

  Transform& transform() { return transform_; }
  const Transform& transform() const { return transform_; }
  bool destroyRequested() const { return destroyRequested_; }

  template <class T, class... Args>
  T& AddComponent(Args&&... args) {
    static_assert(std::is_base_of_v<Component, T>);
    auto component = std::make_shared<T>(std::forward<Args>(args)...);
    T& ref = *component;
    component->hearsTriggers_ = OverridesTriggers<T>();
    Attach(component);
    return ref;
  }

  template <class T>
  T* GetComponent() const {
    for (auto& c : components_) {
      if (c->destroyRequested_) continue;
      if (auto* t = dynamic_cast<T*>(c.get())) return t;
    }
    return nullptr;
  }
  // Like GetComponent, but a missing component is a Fault naming the object.
  template <class T>
  T& RequireComponent() const {
    if (T* t = GetComponent<T>()) return *t;
    throw Fault("object '" + name_ + "' has no component of the needed kind");
  }
  template <class T>
  std::vector<T*> GetComponents() const {
    std::vector<T*> out;
    for (auto& c : components_) {
      if (c->destroyRequested_) continue;
      if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
    }
    return out;
  }
  // Depth first, this object first; inactive objects only when asked for.
  template <class T>
  T* GetComponentInChildren(bool includeInactive = false) const {
    if (!includeInactive && !activeInHierarchy()) return nullptr;
    if (T* t = GetComponent<T>()) return t;
    for (Transform* child : transform_.children()) {
      if (T* t = child->gameObject().GetComponentInChildren<T>(includeInactive)) return t;
    }
    return nullptr;
  }
  template <class T>
  std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
    std::vector<T*> out;
    CollectInChildren<T>(out, includeInactive);
    return out;
  }
  // The component of the descendant at a slash path ("mask", "bars/hp"); nullptr when there is
  // no such descendant or it has none.
  template <class T>
  T* GetComponentAt(std::string_view path) const {
    Transform* at = transform_.Find(path);
    return at ? at->gameObject().GetComponent<T>() : nullptr;
  }
  template <class T>
  T* GetComponentInParent() const {
    for (const Transform* t = &transform_; t; t = t->parent()) {
      if (T* c = t->gameObject().GetComponent<T>()) return c;
    }
    return nullptr;
  }
  const std::vector<std::shared_ptr<Component>>& components() const { return components_; }

  // Calls the method of that name on every component of this object that registered one.
  // Returns whether any did.
  bool SendMessage(std::string_view method, const MessageArg& arg = {});
  // The same on this object and every descendant.
  bool BroadcastMessage(std::string_view method, const MessageArg& arg = {});

  World& world() const { return world_; }
  // Whether any of its components hears trigger reports (destroyed ones count until freed).
  bool hearsTriggers() const { return triggerListeners_ > 0; }

 private:
  friend class World;
  friend class Transform;
  friend class Component;

  void Attach(std::shared_ptr<Component> component);
  // Takes a component out of the list; the caller keeps it alive.
  std::shared_ptr<Component> Detach(const Component& component);
  // A class that inherits the base's trigger callbacks names them as members of Component.
  template <class T>
  static constexpr bool OverridesTriggers() {
    using Base = void (Component::*)(Collider2D&);
    return !std::is_same_v<decltype(&T::OnTriggerEnter2D), Base> ||
           !std::is_same_v<decltype(&T::OnTriggerStay2D), Base> ||
           !std::is_same_v<decltype(&T::OnTriggerExit2D), Base>;
  }
  void RefreshActivation();
  template <class T>
  void CollectInChildren(std::vector<T*>& out, bool includeInactive) const {
    if (!includeInactive && !activeInHierarchy()) return;
    for (T* t : GetComponents<T>()) out.push_back(t);
    for (Transform* child : transform_.children())
      child->gameObject().CollectInChildren<T>(out, includeInactive);
  }

  World& world_;
  std::string name_;
  std::string tag_ = "Untagged";
  int layer_ = 0;
  bool activeSelf_ = true;
  bool destroyRequested_ = false;
  bool keepOnLoad_ = false;
  bool dead_ = false;  // its destruction callbacks ran; freed at the frame's end
  Transform transform_;
  std::vector<std::shared_ptr<Component>> components_;
  int triggerListeners_ = 0;
};

using ObjectRef = Ref<GameObject>;

}  // namespace eng
