#pragma once

#include <cmath>
#include <functional>
#include <utility>

#include "engine/core/Math.h"
#include "engine/tween/Tween.h"

namespace eng {

namespace detail {
inline float TweenAdd(float a, float b) {
  return a + b;
}
inline Vec3 TweenAdd(Vec3 a, Vec3 b) {
  return a + b;
}
inline Color TweenAdd(Color a, Color b) {
  return {a.r + b.r, a.g + b.g, a.b + b.b, a.a + b.a};
}
inline float TweenSnap(float v) {
  return std::round(v);
}
inline Vec3 TweenSnap(Vec3 v) {
  return {std::round(v.x), std::round(v.y), std::round(v.z)};
}
inline Color TweenSnap(Color c) {
  return c;  // colours have no whole units
}
}  // namespace detail

// A tween of one value through a getter and a setter: float, Vec3 or Color.
template <class T>
class Tweener final : public Tween {
 public:
  using Getter = std::function<T()>;
  using Setter = std::function<void(const T&)>;

  Tweener(GameObject& target, Getter get, Setter set, T end, float duration)
      : Tween(target, duration), get_(std::move(get)), set_(std::move(set)), end_(end) {}

  // Starts from this value instead of the one the property has when the tween starts.
  Tweener& From(T start) {
    from_ = start;
    hasFrom_ = true;
    return *this;
  }
  T startValue() const { return start_; }
  T endValue() const { return relative_ ? detail::TweenAdd(start_, end_) : end_; }

 protected:
  void Startup() override { start_ = hasFrom_ ? from_ : get_(); }
  void Apply(float eased, float) override {
    // The ends are exact: a tween played to its end or back to its start leaves no rounding.
    T value = eased == 0 ? start_ : eased == 1 ? endValue() : Lerp(start_, endValue(), eased);
    if (snapping_) value = detail::TweenSnap(value);
    set_(value);
  }

 private:
  Getter get_;
  Setter set_;
  T end_;
  T start_{};
  T from_{};
  bool hasFrom_ = false;
};

}  // namespace eng
