/*
 * Owns the objects of the scene and drives their components through Awake, OnEnable, Start, the
 * updates, OnDisable and OnDestroy. Destroy only marks its target; ApplyDestructions later runs
 * the callbacks and moves the dead into graveyards, and Compact frees them. That delay keeps the
 * raw pointers in components_ usable while lists are being walked. Callbacks go through Guarded
 * and may add or destroy things, so state flags are set before the call and loops use indexes or
 * copies. While building_ is above zero no refresh runs, and the outermost EndBuild catches up.
 */
#include "engine/core/World.h"

#include <algorithm>

#include "engine/core/Assert.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace eng {

#ifndef NDEBUG
detail::CallbackScope::CallbackScope(const Component* component) {
  World::Instance().BeginCallback(component);
}
detail::CallbackScope::~CallbackScope() {
  World::Instance().EndCallback();
}
#endif

void ReportFault(std::string_view object, std::string_view component, std::string_view callback,
                 std::string_view what) {
  log::Event("fault", {{"object", std::string(object)},
                       {"component", std::string(component)},
                       {"callback", std::string(callback)},
                       {"what", std::string(what)}});
}

void ReportFault(const Component* component, std::string_view callback, std::string_view what) {
  std::string object = "-";
  std::string type = "-";
  if (component) {
    type = component->TypeName();
    // A component may be unable to name its object; the fault is then still reported, with "-" in
    // its place.
    try {
      object = component->gameObject().name();
    } catch (const Fault&) {
    }
  }
  ReportFault(object, type, callback, what);
}

World& World::Instance() {
  static World world;
  return world;
}

// ---- objects ------------------------------------------------------------------------------

GameObject& World::CreateObject(std::string name, Transform* parent) {
  auto object = std::make_shared<GameObject>(*this, std::move(name));
  objects_.push_back(object);
  // With worldPositionStays false the new object keeps its default local values and so appears at
  // its parent's place.
  if (parent) object->transform().SetParent(parent, false);
  // Queued weakly, so an object freed before the build ends is simply skipped by EndBuild.
  if (building_ > 0) pendingRefresh_.push_back(object);
  return *object;
}

// A delayed request holds the object weakly and marks nothing until its time is up. An immediate
// one marks the whole subtree but calls no callback here.
void World::Destroy(GameObject& object, float delay) {
  if (delay > 0) {
    delayedDestroys_.push_back({object.weak_from_this(), delay});
    return;
  }
  std::vector<Transform*> stack{&object.transform()};
  while (!stack.empty()) {
    Transform* t = stack.back();
    stack.pop_back();
    t->gameObject().destroyRequested_ = true;
    for (Transform* child : t->children()) stack.push_back(child);
  }
  destroysPending_ = true;
}

void World::Destroy(Component& component) {
  component.destroyRequested_ = true;
  destroysPending_ = true;
}

void World::DontDestroyOnLoad(GameObject& object) {
  // The flag goes on the root because ClearScene looks only at roots; a child passed in therefore
  // keeps its whole tree.
  object.transform().root().gameObject().keepOnLoad_ = true;
}

void World::DestroyImmediate(GameObject& object) {
  WF_ASSERT(!RunsCallbackIn(object),
            "an object destroyed at once from inside a callback of its own or of one below it "
            "(Destroy waits for the frame's end)");
  // Destroy marks the subtree, DestroyTree runs its callbacks, and the purge takes it off the
  // object list. The memory itself stays until the next Compact.
  Destroy(object);
  DestroyTree(object);
  PurgeDeadObjects();
}

// A path without an inner slash matches an active object at any depth, while "a/b" needs a to be a
// root. If several roots share the name, each is tried in turn until one leads to an active
// object.
GameObject* World::Find(std::string_view path) const {
  if (!path.empty() && path.front() == '/') path.remove_prefix(1);
  size_t slash = path.find('/');
  if (slash == std::string_view::npos) {
    for (auto& o : objects_) {
      if (o->name_ == path && !o->destroyRequested_ && o->activeInHierarchy()) return o.get();
    }
    return nullptr;
  }
  std::string_view rootName = path.substr(0, slash);
  for (auto& o : objects_) {
    if (o->transform_.parent() || o->name_ != rootName || o->destroyRequested_) continue;
    Transform* found = o->transform_.Find(path.substr(slash + 1));
    if (found && found->gameObject().activeInHierarchy()) return &found->gameObject();
  }
  return nullptr;
}

std::vector<GameObject*> World::Roots() const {
  std::vector<GameObject*> out;
  for (auto& o : objects_) {
    if (!o->transform_.parent() && !o->destroyRequested_) out.push_back(o.get());
  }
  return out;
}

// ---- lifecycle ----------------------------------------------------------------------------

void World::CancelBuild() {
  WF_ASSERT(building_ > 0, "CancelBuild without a BeginBuild");
  --building_;
}

// Climbs from the owner of each running callback, so a callback in a child counts as running
// inside its ancestors too.
bool World::RunsCallbackIn(const GameObject& object) const {
  for (const Component* component : runningCallbacks_) {
    if (!component || !component->owner_) continue;
    for (const Transform* t = &component->owner_->transform(); t; t = t->parent()) {
      if (&t->gameObject() == &object) return true;
    }
  }
  return false;
}

void World::EndBuild(GameObject& root) {
  WF_ASSERT(building_ > 0, "EndBuild without a BeginBuild");
  pendingRefresh_.push_back(root.weak_from_this());
  // Builds nest: with two open, the first EndBuild only lowers the count to 1, and the second
  // reaches 0 and refreshes everything queued.
  if (--building_ > 0) return;
  // Taken out of the member first, because an Awake run below may start a build of its own and
  // push to the list being walked.
  auto pending = std::move(pendingRefresh_);
  pendingRefresh_.clear();
  for (auto& weak : pending) {
    if (auto object = weak.lock()) Refresh(*object);
  }
}

void World::Refresh(GameObject& object) {
  if (building_ > 0) return;
  Transform* parent = object.transform().parent();
  // An object without a parent is treated as if its parent were active.
  RefreshTree(object, parent ? parent->gameObject().activeInHierarchy() : true);
}

void World::RefreshTree(GameObject& object, bool parentActive) {
  if (object.destroyRequested_) return;
  bool active = parentActive && object.activeSelf_;
  // Callbacks may add components or children: walk copies.
  auto components = object.components_;
  for (auto& c : components) RefreshComponent(*c, active);
  auto children = object.transform_.children();
  for (Transform* child : children) {
    // A callback may have moved the child elsewhere in the meantime; it is then no longer part of
    // this walk.
    if (child->parent() == &object.transform_) RefreshTree(child->gameObject(), active);
  }
}

void World::RefreshComponent(Component& c, bool active) {
  if (c.destroyRequested_) return;
  if (active && !c.awoken_) {
    // Set before the call, so a refresh triggered from inside Awake does not run Awake a second
    // time. enabledNow_ below follows the same rule.
    c.awoken_ = true;
    Guarded(&c, "Awake", [&] { c.Awake(); });
  }
  // Awake may have changed the state: read it again.
  active = active && c.owner_->activeInHierarchy();
  // Compares the wanted state with the last one announced, so OnEnable and OnDisable alternate and
  // a refresh without a change calls neither.
  bool on = active && c.enabled_ && !c.destroyRequested_;
  if (on && !c.enabledNow_) {
    c.enabledNow_ = true;
    Guarded(&c, "OnEnable", [&] { c.OnEnable(); });
  } else if (!on && c.enabledNow_) {
    c.enabledNow_ = false;
    Guarded(&c, "OnDisable", [&] { c.OnDisable(); });
  }
  // Depends on the object being active, not on the component being enabled: a disabled component
  // on an active object keeps its routines.
  if (!active) routines_.StopAll(c);
}

void World::OnComponentAttached(Component& component) {
  components_.push_back(&component);
  // During a build the component is only listed; EndBuild gives it its Awake with the rest of the
  // template.
  if (building_ > 0) return;
  if (component.owner_->activeInHierarchy()) RefreshComponent(component, true);
}

void World::RunStarts() {
  // The size is read again on each pass, so a component that a Start adds and enables gets its own
  // Start in this same walk. An index survives the list growing, where an iterator would not.
  for (size_t i = 0; i < components_.size(); ++i) {
    Component* c = components_[i];
    if (c->started_ || !c->enabledNow_ || c->destroyRequested_ || c->dead_) continue;
    c->started_ = true;
    Guarded(c, "Start", [c] { c->Start(); });
  }
}

void World::ForEachLive(const char* callback, void (Component::*fn)(), unsigned skipBit) {
  // Components added during the walk join from the next frame on.
  size_t n = components_.size();
  for (size_t i = 0; i < n; ++i) {
    Component* c = components_[i];
    // The flags are read just before each call, so a component disabled or destroyed by an earlier
    // one in the walk is passed over at once.
    if ((c->skip_ & skipBit) || !c->started_ || !c->enabledNow_ || c->destroyRequested_ ||
        c->owner_->destroyRequested_)
      continue;
    Guarded(c, callback, [c, fn] { (c->*fn)(); });
  }
}

// ---- the frame ----------------------------------------------------------------------------

void World::Tick(float realSeconds) {
  WF_ASSERT(building_ == 0, "a template build began and never ended");
  Time::BeginFrame(realSeconds);
  RunStarts();
  RunPhysicsSteps();
  RunStarts();
  ForEachLive("Update", &Component::Update, Component::kSkipUpdate);
  timers_.Run();
  routines_.Run();
  for (size_t i = 0; i < systems_.size(); ++i) {
    // The copied pointer keeps the system alive through its call even if the call removes it from
    // the list.
    auto system = systems_[i];
    GuardedNamed("-", "system", "Frame", [&] { system->Frame(); });
  }
  ForEachLive("LateUpdate", &Component::LateUpdate, Component::kSkipLateUpdate);
  for (size_t i = 0; i < systems_.size(); ++i) {
    auto system = systems_[i];
    GuardedNamed("-", "system", "LateFrame", [&] { system->LateFrame(); });
  }
  EndOfFrame();
}

void World::RunPhysicsSteps() {
  // Never more than a few steps a frame, so a slow frame cannot snowball into slower ones.
  constexpr int kMaxStepsPerFrame = 8;
  physicsAccumulator_ += Time::deltaTime();
  int steps = 0;
  // With 0.05 s gathered, two steps of 0.02 s run and 0.01 s waits for the next frame. The small
  // tolerance lets a sum that rounding left just short of a step count as a whole one.
  while (physicsAccumulator_ + 1e-7 >= Time::kFixedDeltaTime && steps < kMaxStepsPerFrame) {
    physicsAccumulator_ -= Time::kFixedDeltaTime;
    ++steps;
    Time::SetInFixedStep(true);
    ForEachLive("FixedUpdate", &Component::FixedUpdate, Component::kSkipFixedUpdate);
    for (size_t i = 0; i < systems_.size(); ++i) {
      auto system = systems_[i];
      GuardedNamed("-", "system", "PhysicsStep", [&] { system->PhysicsStep(); });
    }
    Time::SetInFixedStep(false);
  }
  // Time left over after the eighth step is dropped: from 0.3 s, 0.16 s is simulated and the other
  // 0.14 s never is.
  if (steps == kMaxStepsPerFrame) physicsAccumulator_ = 0;
}

void World::EndOfFrame() {
  double dt = Time::deltaTime();
  for (size_t i = 0; i < delayedDestroys_.size(); ++i) {
    auto& d = delayedDestroys_[i];
    d.remaining -= dt;
    if (d.remaining > 1e-9) continue;
    // Without a delay Destroy only marks, so it adds nothing to delayedDestroys_ and the reference
    // d stays valid.
    if (auto object = d.object.lock()) Destroy(*object);
    // Emptying the handle marks the entry as done; the erase below drops it together with entries
    // whose object has already gone.
    d.object.reset();
  }
  std::erase_if(delayedDestroys_, [](const DelayedDestroy& d) { return d.object.expired(); });
  ApplyDestructions();
  if (endOfFrameHook_) {
    // Runs from a copy, so the hook may install another one without destroying itself in mid-call.
    auto hook = endOfFrameHook_;
    GuardedNamed("-", "scenes", "EndOfFrame", hook);
    ApplyDestructions();
  }
  Compact();
  Time::EndFrame();
}

void World::ApplyDestructions() {
  // OnDestroy may destroy more: go on until nothing is pending.
  for (int round = 0; destroysPending_ && round < 16; ++round) {
    // Cleared before any callback runs, so a request made by one of them sets it again and leads
    // to another round. Whatever is pending after 16 rounds waits for the next call.
    destroysPending_ = false;
    std::vector<std::shared_ptr<GameObject>> roots;
    std::vector<Component*> components;
    for (auto& o : objects_) {
      Transform* parent = o->transform_.parent();
      // Only the topmost marked object is collected, since DestroyTree takes everything below it.
      // Components of a marked object are left to it as well, so none is torn down twice.
      if (o->destroyRequested_ && (!parent || !parent->gameObject().destroyRequested_)) {
        roots.push_back(o);
      } else if (!o->destroyRequested_) {
        for (auto& c : o->components_)
          if (c->destroyRequested_) components.push_back(c.get());
      }
    }
    for (Component* c : components) DestroyComponentNow(*c);
    for (auto& root : roots) DestroyTree(*root);
    PurgeDeadObjects();
  }
}

// Runs in two passes: every OnDisable in the tree comes before the first OnDestroy, so no object
// is torn down while another in the tree is still enabled.
void World::DestroyTree(GameObject& object) {
  std::vector<GameObject*> tree;
  std::vector<Transform*> stack{&object.transform()};
  while (!stack.empty()) {
    Transform* t = stack.back();
    stack.pop_back();
    tree.push_back(&t->gameObject());
    // Pushed in reverse so that children come off the stack in sibling order, each followed by its
    // own descendants.
    for (auto it = t->children().rbegin(); it != t->children().rend(); ++it) stack.push_back(*it);
  }
  for (GameObject* o : tree) {
    o->destroyRequested_ = true;
    o->dead_ = true;
    for (auto& c : o->components_) {
      if (c->enabledNow_) {
        c->enabledNow_ = false;
        Guarded(c.get(), "OnDisable", [&] { c->OnDisable(); });
      }
    }
  }
  for (GameObject* o : tree) {
    for (auto& c : o->components_) {
      routines_.StopAll(*c);
      // A component that never had its Awake gets no OnDestroy either.
      if (c->awoken_) {
        c->awoken_ = false;
        Guarded(c.get(), "OnDestroy", [&] { c->OnDestroy(); });
      }
      c->dead_ = true;
    }
  }
  // Only the top is unlinked; the links inside the tree stay, as its objects are purged together.
  object.transform().Detach();
}

void World::PurgeDeadObjects() {
  // Out of the list and into the graveyard: freed (and every Ref to them emptied) by Compact.
  std::erase_if(objects_, [&](std::shared_ptr<GameObject>& o) {
    if (!o->dead_) return false;
    graveyard_.push_back(std::move(o));
    return true;
  });
}

void World::DestroyComponentNow(Component& component) {
  if (component.enabledNow_) {
    component.enabledNow_ = false;
    Guarded(&component, "OnDisable", [&] { component.OnDisable(); });
  }
  routines_.StopAll(component);
  if (component.awoken_) {
    component.awoken_ = false;
    Guarded(&component, "OnDestroy", [&] { component.OnDestroy(); });
  }
  component.dead_ = true;
  // Detach hands over ownership, and the graveyard holds it because components_ still points at
  // the component until Compact.
  if (auto kept = component.owner_->Detach(component))
    componentGraveyard_.push_back(std::move(kept));
}

void World::Compact() {
  // Must come before the graveyards are emptied, since it reads dead_ from components that they
  // keep alive. Timers and weak handles follow, once the owners are really gone.
  std::erase_if(components_, [](Component* c) { return c->dead_; });
  graveyard_.clear();
  componentGraveyard_.clear();
  timers_.Compact();
  routines_.Compact();
  std::erase_if(pendingRefresh_, [](auto& w) { return w.expired(); });
}

void World::Clear() {
  auto roots = Roots();
  std::vector<std::weak_ptr<GameObject>> weak;
  for (GameObject* r : roots) weak.push_back(r->weak_from_this());
  // Held weakly because a callback in one tree may lead to another root being freed before its
  // turn.
  for (auto& w : weak) {
    if (auto o = w.lock()) DestroyTree(*o);
  }
  objects_.clear();
  components_.clear();
  graveyard_.clear();
  componentGraveyard_.clear();
  timers_.Clear();
  routines_.Clear();
  delayedDestroys_.clear();
  pendingRefresh_.clear();
  physicsAccumulator_ = 0;
  building_ = 0;
  destroysPending_ = false;
  // The systems stay registered and only drop their contents.
  for (auto& s : systems_) s->Clear();
}

void World::ClearScene() {
  std::vector<std::weak_ptr<GameObject>> doomed;
  for (GameObject* r : Roots()) {
    if (!r->keepOnLoad_) doomed.push_back(r->weak_from_this());
  }
  for (auto& w : doomed) {
    if (auto o = w.lock()) DestroyImmediate(*o);
  }
  delayedDestroys_.clear();
  // Free the old scene now, so the next scene's singletons never see the last one's through
  // a handle that has not emptied yet.
  Compact();
}

// ---- systems ------------------------------------------------------------------------------

void World::AddSystem(std::shared_ptr<System> system) {
  systems_.push_back(std::move(system));
  // A stable sort keeps systems of equal Order in the sequence they were added.
  std::stable_sort(systems_.begin(), systems_.end(),
                   [](const auto& a, const auto& b) { return a->Order() < b->Order(); });
}

void World::RemoveSystem(const System& system) {
  std::erase_if(systems_, [&](const auto& s) { return s.get() == &system; });
}

}  // namespace eng
