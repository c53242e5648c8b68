#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <unordered_map>

#include "engine/core/Message.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace eng {

namespace detail {
// The parameter list of a lambda, a function object or a function pointer.
template <class T>
struct CallableArgs : CallableArgs<decltype(&T::operator())> {};
template <class C, class R, class... A>
struct CallableArgs<R (C::*)(A...) const> {
  using type = std::tuple<A...>;
};
template <class C, class R, class... A>
struct CallableArgs<R (C::*)(A...)> {
  using type = std::tuple<A...>;
};
template <class R, class... A>
struct CallableArgs<R (*)(A...)> {
  using type = std::tuple<A...>;
};
}  // namespace detail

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
  // Destroyed during this frame (it still exists until the frame's end, but gets no calls).
  bool destroyRequested() const { return destroyRequested_ || dead_; }
  std::string TypeName() const;

  // Methods callable by name (animation events, timers, host callbacks, SendMessage): a
  // callable taking nothing, an int, a float or a string.
  template <class F>
  void RegisterMethod(const std::string& name, F fn) {
    using Args = typename detail::CallableArgs<F>::type;
    if constexpr (std::tuple_size_v<Args> == 0) {
      RegisterVoid(name, std::move(fn));
    } else {
      static_assert(std::tuple_size_v<Args> == 1, "a method by name takes at most one argument");
      using A = std::decay_t<std::tuple_element_t<0, Args>>;
      if constexpr (std::is_same_v<A, int>) {
        RegisterInt(name, std::move(fn));
      } else if constexpr (std::is_same_v<A, float>) {
        RegisterFloat(name, std::move(fn));
      } else {
        static_assert(std::is_same_v<A, std::string>, "argument must be int, float or string");
        RegisterString(name, std::move(fn));
      }
    }
  }
  bool HasMethod(std::string_view name) const { return methods_.find(name) != methods_.end(); }
  // Calls a registered method; false when this component has none of that name.
  bool CallMethod(std::string_view name, const MessageArg& arg = {});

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
  // The base versions do nothing and mark the component so the frame loop stops calling them:
  // a component pays only for the per-frame callbacks it overrides.
  virtual void FixedUpdate() { skip_ |= kSkipFixedUpdate; }
  virtual void Update() { skip_ |= kSkipUpdate; }
  virtual void LateUpdate() { skip_ |= kSkipLateUpdate; }
  virtual void OnDisable() {}
  virtual void OnDestroy() {}
  virtual void OnTriggerEnter2D(Collider2D& /*other*/) {}
  virtual void OnTriggerStay2D(Collider2D& /*other*/) {}
  virtual void OnTriggerExit2D(Collider2D& /*other*/) {}
  // Whether this component overrides a trigger callback: the physics world tracks only the
  // overlaps that some component can hear.
  bool hearsTriggers() const { return hearsTriggers_; }

 protected:
  Component() = default;

 private:
  friend class GameObject;
  friend class World;

  void RegisterVoid(const std::string& name, std::function<void()> fn);
  void RegisterInt(const std::string& name, std::function<void(int)> fn);
  void RegisterFloat(const std::string& name, std::function<void(float)> fn);
  void RegisterString(const std::string& name, std::function<void(const std::string&)> fn);

  GameObject* owner_ = nullptr;  // the owning object outlives its components
  bool enabled_ = true;
  bool awoken_ = false;
  bool enabledNow_ = false;
  bool started_ = false;
  bool destroyRequested_ = false;
  bool dead_ = false;  // destroyed; kept in memory until the frame's end, never called again
  static constexpr unsigned kSkipFixedUpdate = 1, kSkipUpdate = 2, kSkipLateUpdate = 4;
  unsigned skip_ = 0;
  bool hearsTriggers_ = false;  // set when added, from its class
  // Looked up by any string kind without making a string.
  struct NameHash {
    using is_transparent = void;
    size_t operator()(std::string_view name) const { return std::hash<std::string_view>{}(name); }
  };
  std::unordered_map<std::string, Method, NameHash, std::equal_to<>> methods_;
};

}  // namespace eng
