/*
 * Turns a target and an end value into a running tween: each shortcut wraps the property in a
 * getter and a setter, and Start builds the tween, registers it with the Tweens system and hands
 * it back. The single-value shortcuts go through a To overload, while shakes, jumps and sequences
 * call Start directly. Nothing moves during the call, since Tweens steps its list in Frame, so
 * settings chained on the result are in place before the first step. The closures hold raw
 * pointers, which makes the binding to the game object essential.
 */
#include "engine/tween/TweenShortcuts.h"

#include <algorithm>

#include "engine/core/Component.h"
#include "engine/core/Fault.h"
#include "engine/tween/Tweens.h"

namespace eng {
namespace {

// Ownership is shared between the Tweens list and the caller, so the result may be ignored and the
// tween still runs. Called from a tween callback, Add puts it in a waiting list, so the list being
// stepped does not grow under the loop.
template <class T, class... Args>
std::shared_ptr<T> Start(Args&&... args) {
  auto tween = std::make_shared<T>(std::forward<Args>(args)...);
  Tweens::Instance().Add(tween);
  return tween;
}

// Returns a reference into the caller's vector, so the result can be assigned as well as read. An
// index other than 0 or 1 means z.
float& AxisOf(Vec3& v, int axis) {
  return axis == 0 ? v.x : axis == 1 ? v.y : v.z;
}

}  // namespace

// The getter is not called here but in the tween's Startup, so the start value is the one held at
// that time. With a start of 2 and an end of 6, an eased progress of 0.25 passes 3 to the setter.
std::shared_ptr<FloatTween> TweenShortcuts::To(GameObject& target, std::function<float()> get,
                                               std::function<void(const float&)> set, float end,
                                               float duration) {
  return Start<FloatTween>(target, std::move(get), std::move(set), end, duration);
}

// The setter gets the whole vector at each step, so two of these on one property overwrite each
// other's axes.
std::shared_ptr<Vec3Tween> TweenShortcuts::To(GameObject& target, std::function<Vec3()> get,
                                              std::function<void(const Vec3&)> set, Vec3 end,
                                              float duration) {
  return Start<Vec3Tween>(target, std::move(get), std::move(set), end, duration);
}

// Alpha is interpolated along with the other channels, and snapping leaves colours unrounded.
std::shared_ptr<ColorTween> TweenShortcuts::To(GameObject& target, std::function<Color()> get,
                                               std::function<void(const Color&)> set, Color end,
                                               float duration) {
  return Start<ColorTween>(target, std::move(get), std::move(set), end, duration);
}

// ---- transforms ---------------------------------------------------------------------------

std::shared_ptr<Vec3Tween> TweenShortcuts::Move(Transform& t, Vec3 end, float duration,
                                                bool snapping) {
  Transform* tr = &t;
  // The closures copy the pointer and outlive this call. They stay valid while the Transform
  // exists, and Tweens checks that the target is alive before it steps the tween.
  auto tween = To(
      t.gameObject(), [tr] { return tr->position(); }, [tr](const Vec3& v) { tr->setPosition(v); },
      end, duration);
  // Snapping rounds what is written, the end included: a move to x = 2.5 finishes at 3.
  tween->SetSnapping(snapping);
  return tween;
}

// Works in the parent's space, so a parent that moves meanwhile carries the object along without
// disturbing the tween.
std::shared_ptr<Vec3Tween> TweenShortcuts::LocalMove(Transform& t, Vec3 end, float duration,
                                                     bool snapping) {
  Transform* tr = &t;
  auto tween = To(
      t.gameObject(), [tr] { return tr->localPosition(); },
      [tr](const Vec3& v) { tr->setLocalPosition(v); }, end, duration);
  tween->SetSnapping(snapping);
  return tween;
}

// Common body of the six one-axis moves; the world flag must pick the same space for reading and
// writing, or the start value would not match what the setter changes.
std::shared_ptr<FloatTween> TweenShortcuts::Axis(Transform& t, int axis, bool world, float end,
                                                 float duration, bool snapping) {
  Transform* tr = &t;
  auto get = [tr, axis, world] {
    Vec3 p = world ? tr->position() : tr->localPosition();
    return AxisOf(p, axis);
  };
  // Only this axis changes: tweens of the other axes may run at the same time.
  auto set = [tr, axis, world](const float& v) {
    // The position is read again at each step instead of being kept from the start. With the
    // target at (1, 5, 0), axis 0 and v = 2, (2, 5, 0) is written, whatever moved y to 5.
    Vec3 p = world ? tr->position() : tr->localPosition();
    AxisOf(p, axis) = v;
    world ? tr->setPosition(p) : tr->setLocalPosition(p);
  };
  auto tween = To(t.gameObject(), get, set, end, duration);
  tween->SetSnapping(snapping);
  return tween;
}

// The world-space wrappers pass true and the local ones false; the axis index is 0 for x, 1 for y
// and 2 for z.
std::shared_ptr<FloatTween> TweenShortcuts::MoveX(Transform& t, float end, float duration,
                                                  bool snapping) {
  return Axis(t, 0, true, end, duration, snapping);
}

std::shared_ptr<FloatTween> TweenShortcuts::MoveY(Transform& t, float end, float duration,
                                                  bool snapping) {
  return Axis(t, 1, true, end, duration, snapping);
}

std::shared_ptr<FloatTween> TweenShortcuts::MoveZ(Transform& t, float end, float duration,
                                                  bool snapping) {
  return Axis(t, 2, true, end, duration, snapping);
}

std::shared_ptr<FloatTween> TweenShortcuts::LocalMoveX(Transform& t, float end, float duration,
                                                       bool snapping) {
  return Axis(t, 0, false, end, duration, snapping);
}

std::shared_ptr<FloatTween> TweenShortcuts::LocalMoveY(Transform& t, float end, float duration,
                                                       bool snapping) {
  return Axis(t, 1, false, end, duration, snapping);
}

std::shared_ptr<FloatTween> TweenShortcuts::LocalMoveZ(Transform& t, float end, float duration,
                                                       bool snapping) {
  return Axis(t, 2, false, end, duration, snapping);
}

// An end with x or y at 0 has a side effect in UI trees: Canvas::Collect skips the whole subtree
// once it gets there.
std::shared_ptr<Vec3Tween> TweenShortcuts::Scale(Transform& t, Vec3 end, float duration) {
  Transform* tr = &t;
  return To(
      t.gameObject(), [tr] { return tr->localScale(); },
      [tr](const Vec3& v) { tr->setLocalScale(v); }, end, duration);
}

// Only the end is uniform. Each axis runs from its own start, so (1, 2, 1) scaled to 3 passes (2,
// 2.5, 2) at the halfway value.
std::shared_ptr<Vec3Tween> TweenShortcuts::Scale(Transform& t, float end, float duration) {
  return Scale(t, Vec3{end, end, end}, duration);
}

std::shared_ptr<FloatTween> TweenShortcuts::ScaleX(Transform& t, float end, float duration) {
  Transform* tr = &t;
  return To(
      t.gameObject(), [tr] { return tr->localScale().x; },
      [tr](const float& v) {
        // Reading the current scale first keeps y and z, so a ScaleY tween can run beside this
        // one.
        Vec3 s = tr->localScale();
        s.x = v;
        tr->setLocalScale(s);
      },
      end, duration);
}

std::shared_ptr<FloatTween> TweenShortcuts::ScaleY(Transform& t, float end, float duration) {
  Transform* tr = &t;
  return To(
      t.gameObject(), [tr] { return tr->localScale().y; },
      [tr](const float& v) {
        Vec3 s = tr->localScale();
        s.y = v;
        tr->setLocalScale(s);
      },
      end, duration);
}

// Interpolates the three angles as plain numbers and does not look for the shorter turn: from 350
// to 10 degrees the halfway value is 180, not 0.
std::shared_ptr<Vec3Tween> TweenShortcuts::LocalRotate(Transform& t, Vec3 end, float duration) {
  Transform* tr = &t;
  return To(
      t.gameObject(), [tr] { return tr->localEulerAngles(); },
      [tr](const Vec3& v) { tr->setLocalEulerAngles(v); }, end, duration);
}

// Uses the same strength for x and y.
std::shared_ptr<ShakeTween> TweenShortcuts::ShakePosition(Transform& t, float duration,
                                                          float strength, int vibrato,
                                                          float randomness, bool snapping,
                                                          bool fadeOut) {
  return ShakePosition(t, duration, Vec2{strength, strength}, vibrato, randomness, snapping,
                       fadeOut);
}

std::shared_ptr<ShakeTween> TweenShortcuts::ShakePosition(Transform& t, float duration,
                                                          Vec2 strength, int vibrato,
                                                          float randomness, bool snapping,
                                                          bool fadeOut) {
  Transform* tr = &t;
  // ShakeTween takes no end value, so it cannot go through To. The getter supplies the resting
  // position that the swings are placed around.
  auto tween = Start<ShakeTween>(
      t.gameObject(), [tr] { return tr->localPosition(); },
      [tr](const Vec3& v) { tr->setLocalPosition(v); }, duration, strength, vibrato, randomness,
      fadeOut);
  tween->SetSnapping(snapping);
  return tween;
}

// Reads and writes the world position; LocalJump is the same hop in the parent's space.
std::shared_ptr<JumpTween> TweenShortcuts::Jump(Transform& t, Vec3 end, float power, int jumps,
                                                float duration, bool snapping) {
  Transform* tr = &t;
  auto tween = Start<JumpTween>(
      t.gameObject(), [tr] { return tr->position(); }, [tr](const Vec3& v) { tr->setPosition(v); },
      end, power, jumps, duration);
  tween->SetSnapping(snapping);
  return tween;
}

std::shared_ptr<JumpTween> TweenShortcuts::LocalJump(Transform& t, Vec3 end, float power, int jumps,
                                                     float duration, bool snapping) {
  Transform* tr = &t;
  auto tween = Start<JumpTween>(
      t.gameObject(), [tr] { return tr->localPosition(); },
      [tr](const Vec3& v) { tr->setLocalPosition(v); }, end, power, jumps, duration);
  tween->SetSnapping(snapping);
  return tween;
}

// ---- colours and fills --------------------------------------------------------------------

Component& TweenShortcuts::Owner(Component* component, const char* what) {
  // The callers pass the result of a dynamic_cast, which is null when the target's class is not
  // also a Component. The throw comes before a tween exists, so nothing is left registered. With
  // "fade" the message begins "fade tween:".
  if (!component) throw Fault(std::string(what) + " tween: the target is not a component");
  return *component;
}

std::shared_ptr<ColorTween> TweenShortcuts::ColorTo(ColorTarget& target, Color end,
                                                    float duration) {
  // ColorTarget gives no access to a game object, so the cast crosses over to the Component side
  // of the same instance to find one.
  Component& owner = Owner(dynamic_cast<Component*>(&target), "colour");
  ColorTarget* c = &target;
  auto tween = To(
      owner.gameObject(), [c] { return c->GetColor(); }, [c](const Color& v) { c->SetColor(v); },
      end, duration);
  // The closures point at the component, which can be removed while its game object lives on, so
  // the tween is tied to the component as well as to the object.
  tween->SetLink(owner);
  return tween;
}

std::shared_ptr<FloatTween> TweenShortcuts::Fade(ColorTarget& target, float alpha, float duration) {
  Component& owner = Owner(dynamic_cast<Component*>(&target), "fade");
  ColorTarget* c = &target;
  auto tween = To(
      owner.gameObject(), [c] { return c->GetColor().a; },
      [c](const float& a) {
        // Taking the colour afresh lets a tint change made during the fade survive: red (1, 0, 0,
        // 1) with a = 0.5 becomes (1, 0, 0, 0.5).
        Color now = c->GetColor();
        now.a = a;
        c->SetColor(now);
      },
      alpha, duration);
  tween->SetLink(owner);
  return tween;
}

// The amount is passed on as given; no range is enforced here.
std::shared_ptr<FloatTween> TweenShortcuts::FillAmount(FillTarget& target, float amount,
                                                       float duration) {
  Component& owner = Owner(dynamic_cast<Component*>(&target), "fill");
  FillTarget* f = &target;
  auto tween = To(
      owner.gameObject(), [f] { return f->GetFillAmount(); },
      [f](const float& v) { f->SetFillAmount(v); }, amount, duration);
  tween->SetLink(owner);
  return tween;
}

// ---- sequences ----------------------------------------------------------------------------

std::shared_ptr<Sequence> TweenShortcuts::MakeSequence(GameObject& target) {
  // The sequence is registered at once, like other tweens. Tweens that are in a sequence are
  // dropped from the Tweens list, so they are not stepped twice.
  return Start<Sequence>(target);
}

// Matches on the game object itself: tweens of its children are left running, and those inside a
// sequence are neither killed directly nor counted.
int TweenShortcuts::Kill(GameObject& target, bool complete) {
  return Tweens::Instance().Kill(target, complete);
}

}  // namespace eng
