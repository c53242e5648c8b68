/*
 * Creates and finds scene objects, keeps their component lists and passes messages to components.
 * Creation, lookup by path and activation go to the world, while the tag search, the activity
 * check and message delivery walk the transforms here. Attach and Detach keep the component list
 * and the trigger listener count in step.
 */
#include "engine/core/GameObject.h"

#include <algorithm>

#include "engine/core/World.h"

namespace eng {

GameObject::GameObject(World& world, std::string name)
    : world_(world), name_(std::move(name)), transform_(*this) {}

GameObject::~GameObject() = default;

GameObject& GameObject::Create(std::string name, Transform* parent) {
  return World::Instance().CreateObject(std::move(name), parent);
}

GameObject* GameObject::Find(std::string_view path) {
  return World::Instance().Find(path);
}

GameObject& GameObject::Require(std::string_view path) {
  if (GameObject* o = Find(path)) return *o;
  throw Fault("scene object '" + std::string(path) + "' not found");
}

std::vector<GameObject*> GameObject::FindGameObjectsWithTag(std::string_view tag) {
  std::vector<GameObject*> out;
  for (GameObject* root : World::Instance().Roots()) {
    std::vector<Transform*> stack{&root->transform()};
    while (!stack.empty()) {
      Transform* t = stack.back();
      stack.pop_back();
      GameObject& o = t->gameObject();
      // An inactive or destroyed object is skipped with its whole subtree, as its children are
      // never pushed.
      if (!o.activeInHierarchy() || o.destroyRequested()) continue;
      if (o.CompareTag(tag)) out.push_back(&o);
      // Pushed in reverse so the first child is popped first: children A, B go on as B, A.
      for (auto it = t->children().rbegin(); it != t->children().rend(); ++it) stack.push_back(*it);
    }
  }
  return out;
}

bool GameObject::activeInHierarchy() const {
  // The object's own flag is tested first, then each ancestor's; one inactive link is enough.
  for (const Transform* t = &transform_; t; t = t->parent()) {
    if (!t->gameObject().activeSelf_) return false;
  }
  return true;
}

void GameObject::SetActive(bool active) {
  if (activeSelf_ == active) return;
  activeSelf_ = active;
  RefreshActivation();
}

void GameObject::RefreshActivation() {
  world_.Refresh(*this);
}

void GameObject::Attach(std::shared_ptr<Component> component) {
  // The owner is set before the world is told, so gameObject() already works during that call.
  component->owner_ = this;
  if (component->hearsTriggers_) ++triggerListeners_;
  components_.push_back(component);
  world_.OnComponentAttached(*component);
}

std::shared_ptr<Component> GameObject::Detach(const Component& component) {
  auto it =
      std::find_if(components_.begin(), components_.end(),
                   [&](const std::shared_ptr<Component>& c) { return c.get() == &component; });
  if (it == components_.end()) return nullptr;
  if (component.hearsTriggers_) --triggerListeners_;
  // Moved out before the erase, so the component survives its removal from the list.
  std::shared_ptr<Component> kept = std::move(*it);
  components_.erase(it);
  return kept;
}

bool GameObject::SendMessage(std::string_view method, const MessageArg& arg) {
  bool any = false;
  // A receiver may add components: walk a copy.
  auto receivers = components_;
  for (auto& c : receivers) {
    // Tested just before each call, since an earlier receiver may have destroyed a later one.
    if (!c->destroyRequested_ && c->CallMethod(method, arg)) any = true;
  }
  return any;
}

bool GameObject::BroadcastMessage(std::string_view method, const MessageArg& arg) {
  bool any = SendMessage(method, arg);
  auto children = transform_.children();
  // The child's call stands left of the ||, so an earlier hit does not keep later children from
  // being called.
  for (Transform* child : children) any = child->gameObject().BroadcastMessage(method, arg) || any;
  return any;
}

}  // namespace eng
