#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/core/Message.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace eng {

class GameObject;
class Transform;
class Collider2D;

// A component of a scene object. The engine calls, in this order of a component's life:
//
//   Awake       once, when the object is first active in the hierarchy: at once when it is
//               instantiated active (after its whole template is built), else at its first
//               activation. Awake runs even while the component itself is disabled.
//   OnEnable    each time the component becomes enabled on an active object (after Awake).
//   Start       once, before the component's first Update, and only while it is enabled on an
//               active object; a component created during a frame starts at the next frame.
//   FixedUpdate every physics step (0.02 s of scaled time) while enabled and started.
//   Update      every frame while enabled and started, then the timers, routines and frame
//               systems (animators, tweens) run, then LateUpdate.
//   OnTriggerEnter2D / OnTriggerStay2D / OnTriggerExit2D
//               from the physics step, after it, for the colliders of this object.
//   OnDisable   when it stops being enabled on an active object (disabled, object deactivated,
//               or about to be destroyed).
//   OnDestroy   once, at the end of the frame in which the object or component was destroyed,
//               if Awake ran. Afterwards every Ref to it reads as empty.
//
// Any callback may throw: the engine logs the fault with the object, component and callback
// names and goes on with the next callback; earlier effects of the failed callback stay.
class Component : public std::enable_shared_from_this<Component> {
 public:
  virtual ~Component() = default;
  Component(const Component&) = delete;
  Component& operator=(const Component&) = delete;

  GameObject& gameObject() const;
  Transform& transform() const;
  bool enabled() const { return enabled_; }
  void SetEnabled(bool enabled);
  // Enabled on an active object: the state in which Update and friends run.
  bool isActiveAndEnabled() const { return enabledNow_; }
  std::string TypeName() const;

  // Methods callable by name (animation events, timers, host callbacks, SendMessage).
  void RegisterMethod(const std::string& name, std::function<void()> fn);
  void RegisterMethod(const std::string& name, std::function<void(int)> fn);
  void RegisterMethod(const std::string& name, std::function<void(float)> fn);
  void RegisterMethod(const std::string& name, std::function<void(const std::string&)> fn);
  bool HasMethod(const std::string& name) const { return methods_.count(name) != 0; }
  // Calls a registered method; false when this component has none of that name.
  bool CallMethod(const std::string& name, const MessageArg& arg = {});

  // Timers by method name, counting scaled time; they end with the object.
  void Invoke(const std::string& method, float delay);
  void InvokeRepeating(const std::string& method, float firstDelay, float interval);
  void CancelInvoke(const std::string& method);
  void CancelInvoke();
  bool IsInvoking(const std::string& method) const;

  // Resumable routines; they stop when the object is deactivated or destroyed.
  RoutineHandle StartRoutine(Routine routine);
  void StopRoutine(const RoutineHandle& handle);
  void StopAllRoutines();

  // Lifecycle callbacks (see above).
  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void Start() {}
  virtual void FixedUpdate() {}
  virtual void Update() {}
  virtual void LateUpdate() {}
  virtual void OnDisable() {}
  virtual void OnDestroy() {}
  virtual void OnTriggerEnter2D(Collider2D& /*other*/) {}
  virtual void OnTriggerStay2D(Collider2D& /*other*/) {}
  virtual void OnTriggerExit2D(Collider2D& /*other*/) {}

 protected:
  Component() = default;

 private:
  friend class GameObject;
  friend class World;

  GameObject* owner_ = nullptr;  // the owning object outlives its components
  bool enabled_ = true;
  bool awoken_ = false;
  bool enabledNow_ = false;
  bool started_ = false;
  bool destroyRequested_ = false;
  std::unordered_map<std::string, Method> methods_;
};

}  // namespace eng
