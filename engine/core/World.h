#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Guard.h"
#include "engine/core/RoutineScheduler.h"
#include "engine/core/System.h"
#include "engine/core/TimerQueue.h"

namespace eng {

// The live scene: every object, the frame loop and the services that take part in it.
//
// One frame (Tick):
//   1. pending Starts
//   2. zero or more physics steps of 0.02 s from the scaled-time accumulator: FixedUpdate of
//      every component, then the systems' PhysicsStep (physics, trigger callbacks)
//   3. pending Starts (components enabled during the physics steps)
//   4. Update of every component
//   5. timers, then routines
//   6. the systems' Frame (animators, tweens...)
//   7. LateUpdate, then the systems' LateFrame
//   8. end of frame: delayed destructions come due, destructions take effect, a requested scene
//      load replaces the scene, the frame count rises.
class World {
 public:
  static World& Instance();

  GameObject& CreateObject(std::string name, Transform* parent = nullptr);
  // Destruction takes effect at the end of the frame (or the frame in which the delay of
  // scaled seconds has passed); the object's children go with it.
  void Destroy(GameObject& object, float delay = 0);
  void Destroy(Component& component);
  // At once: for tear-downs and scene changes, never from inside a callback of the object or
  // of one below it (an assertion in debug builds).
  void DestroyImmediate(GameObject& object);
  // Keeps a root object (and its children) through scene loads.
  void DontDestroyOnLoad(GameObject& object);

  GameObject* Find(std::string_view path) const;
  std::vector<GameObject*> Roots() const;
  template <class T>
  std::vector<T*> FindObjectsOfType(bool includeInactive = false) const {
    std::vector<T*> out;
    for (auto& o : objects_) {
      if (o->destroyRequested_ || (!includeInactive && !o->activeInHierarchy())) continue;
      for (T* t : o->GetComponents<T>()) out.push_back(t);
    }
    return out;
  }
  template <class T>
  T* FindObjectOfType(bool includeInactive = false) const {
    auto all = FindObjectsOfType<T>(includeInactive);
    return all.empty() ? nullptr : all.front();
  }
  size_t objectCount() const { return objects_.size(); }

  // One frame of realSeconds (capped by Time).
  void Tick(float realSeconds);
  // Destroys every object at once and clears the systems, timers and routines.
  void Clear();
  // Destroys every object not kept through scene loads (the first half of a scene load).
  void ClearScene();

  void AddSystem(std::shared_ptr<System> system);
  void RemoveSystem(const System& system);
  template <class T>
  T* GetSystem() const {
    for (auto& s : systems_) {
      if (auto* t = dynamic_cast<T*>(s.get())) return t;
    }
    return nullptr;
  }

  // A template's objects are built with their Awake held back until the whole template exists.
  void BeginBuild() { ++building_; }
  void EndBuild(GameObject& root);
  void CancelBuild();

  // Called at the end of each frame, after destructions; the scene manager uses it.
  void SetEndOfFrameHook(std::function<void()> hook) { endOfFrameHook_ = std::move(hook); }
  // Starts, in the order the next frame would, every component that has not started yet.
  void RunPendingStarts() { RunStarts(); }

  // Timers and routines of components (see Component).
  TimerQueue& timers() { return timers_; }
  RoutineScheduler& routines() { return routines_; }

  // Lifecycle plumbing used by GameObject and Component.
  void Refresh(GameObject& object);
  void OnComponentAttached(Component& component);
  // The components whose callbacks run now, innermost last (kept by debug builds only).
  void BeginCallback(const Component* component) { runningCallbacks_.push_back(component); }
  void EndCallback() { runningCallbacks_.pop_back(); }

 private:
  World() = default;
  struct DelayedDestroy {
    std::weak_ptr<GameObject> object;
    double remaining = 0;
  };

  void RefreshTree(GameObject& object, bool parentActive);
  void RunStarts();
  void ForEachLive(const char* callback, void (Component::*fn)(), unsigned skipBit);
  void RefreshComponent(Component& c, bool active);
  void PurgeDeadObjects();
  void RunPhysicsSteps();
  void EndOfFrame();
  void ApplyDestructions();
  void DestroyTree(GameObject& object);
  void DestroyComponentNow(Component& component);
  void Compact();
  bool RunsCallbackIn(const GameObject& object) const;

  std::vector<const Component*> runningCallbacks_;
  std::vector<std::shared_ptr<GameObject>> objects_;
  // Every attached component in creation order (the update order). A destroyed component is
  // marked dead and kept in a graveyard until Compact drops it from this list and frees it, so
  // the pointers here stay valid all frame long.
  std::vector<Component*> components_;
  std::vector<std::shared_ptr<GameObject>> graveyard_;
  std::vector<std::shared_ptr<Component>> componentGraveyard_;
  std::vector<std::weak_ptr<GameObject>> pendingRefresh_;
  std::vector<std::shared_ptr<System>> systems_;
  TimerQueue timers_;
  RoutineScheduler routines_;
  std::vector<DelayedDestroy> delayedDestroys_;
  std::function<void()> endOfFrameHook_;
  double physicsAccumulator_ = 0;
  int building_ = 0;
  bool destroysPending_ = false;
};

}  // namespace eng
