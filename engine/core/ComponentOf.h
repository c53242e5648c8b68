#pragma once

#include <cstddef>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace eng {

// A weak handle to the component of type T on one object, looked up when first read. A class
// can hold it with T only declared: the look-up is compiled where the handle is read, which
// knows T. So a lower folder of the game can keep a typed handle into a higher one (the
// registry's handles to the hero's components) without including it. Reads as empty while the
// object is gone or has no T.
template <class T>
class ComponentOf {
 public:
  ComponentOf() = default;
  ComponentOf(std::nullptr_t) {}  // NOLINT: an empty handle reads like a null pointer
  explicit ComponentOf(GameObject* object) : object_(object) {}

  T* get() const {
    if (T* found = cached_.get()) return found;
    if (GameObject* object = object_.get()) cached_ = object->template GetComponent<T>();
    return cached_.get();
  }
  explicit operator bool() const { return get() != nullptr; }
  T* operator->() const { return &Require(); }
  T& operator*() const { return Require(); }
  bool operator==(const T* other) const { return get() == other; }
  bool operator==(std::nullptr_t) const { return get() == nullptr; }

 private:
  T& Require() const {
    if (T* found = get()) return *found;
    throw Fault("use of a destroyed or empty reference");
  }

  ObjectRef object_;
  mutable Ref<T> cached_;
};

}  // namespace eng
