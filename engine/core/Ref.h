#pragma once

#include <memory>
#include <string>
#include <type_traits>

#include "engine/core/Fault.h"

namespace eng {

// A weak handle to a scene object or component. It reads as empty once its target has been
// destroyed (at the end of the frame its destruction was asked for); using an empty handle
// throws a Fault instead of touching freed memory. Lists of scene objects hold these, never raw
// or owning pointers.
//
// Reading one takes no atomic increment and decrement of the shared count, as locking the weak
// handle would: it keeps the target's address beside the weak handle and gives it while the
// handle has not expired (targets are freed on the main thread only).
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}  // NOLINT: an empty handle reads like a null pointer
  Ref(const std::shared_ptr<T>& target) : target_(target), raw_(target.get()) {}  // NOLINT
  // From a pointer to a live target (as returned by GetComponent): the target must be owned by
  // the engine, which every object and component is.
  Ref(T* target) {  // NOLINT
    if (!target) return;
    target_ = std::static_pointer_cast<T>(target->shared_from_this());
    raw_ = target;
  }
  template <class U>
  requires std::is_convertible_v<U*, T*> Ref(const Ref<U>& other)
      : target_(other.weak()), raw_(other.get()) {}  // NOLINT

  T* get() const { return target_.expired() ? nullptr : raw_; }
  bool alive() const { return !target_.expired(); }
  explicit operator bool() const { return alive(); }

  T* operator->() const { return &Require(); }
  T& operator*() const { return Require(); }

  void reset() {
    target_.reset();
    raw_ = nullptr;
  }
  const std::weak_ptr<T>& weak() const { return target_; }

  bool operator==(const Ref& o) const { return get() == o.get(); }
  bool operator==(std::nullptr_t) const { return !alive(); }
  bool operator==(const T* o) const { return get() == o; }

 private:
  T& Require() const {
    T* p = get();
    if (!p) throw Fault(std::string("use of a destroyed or empty reference"));
    return *p;
  }

  std::weak_ptr<T> target_;
  T* raw_ = nullptr;
};

}  // namespace eng
