#pragma once

#include <functional>
#include <memory>

#include "engine/core/Math.h"
#include "engine/core/Targets.h"
#include "engine/core/Transform.h"
#include "engine/tween/JumpTween.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/ShakeTween.h"
#include "engine/tween/Tweener.h"

namespace eng {

using FloatTween = Tweener<float>;
using Vec3Tween = Tweener<Vec3>;
using ColorTween = Tweener<Color>;

// The ways to start a tween. Each returns a tween that already plays (Pause() it to keep it
// still) and is bound to the object it changes, so it ends silently with that object:
//
//   TweenShortcuts::LocalMoveX(transform(), x + 0.2f, 0.2f)->SetEase(Ease::Linear);
//   TweenShortcuts::ColorTo(sprite, grey, 0.2f)->SetLoops(10, LoopType::Yoyo)
//       .OnComplete(*this, [this] { RestoreColour(); });
//
// Colour, fade and fill tweens take the component that implements the target interface; a
// target that is not a component is a Fault.
class TweenShortcuts {
 public:
  // Any value through a getter and a setter, bound to `target`.
  static std::shared_ptr<FloatTween> To(GameObject& target, std::function<float()> get,
                                        std::function<void(const float&)> set, float end,
                                        float duration);
  static std::shared_ptr<Vec3Tween> To(GameObject& target, std::function<Vec3()> get,
                                       std::function<void(const Vec3&)> set, Vec3 end,
                                       float duration);
  static std::shared_ptr<ColorTween> To(GameObject& target, std::function<Color()> get,
                                        std::function<void(const Color&)> set, Color end,
                                        float duration);

  // World position.
  static std::shared_ptr<Vec3Tween> Move(Transform& t, Vec3 end, float duration,
                                         bool snapping = false);
  static std::shared_ptr<FloatTween> MoveX(Transform& t, float end, float duration,
                                           bool snapping = false);
  static std::shared_ptr<FloatTween> MoveY(Transform& t, float end, float duration,
                                           bool snapping = false);
  static std::shared_ptr<FloatTween> MoveZ(Transform& t, float end, float duration,
                                           bool snapping = false);
  // Local position.
  static std::shared_ptr<Vec3Tween> LocalMove(Transform& t, Vec3 end, float duration,
                                              bool snapping = false);
  static std::shared_ptr<FloatTween> LocalMoveX(Transform& t, float end, float duration,
                                                bool snapping = false);
  static std::shared_ptr<FloatTween> LocalMoveY(Transform& t, float end, float duration,
                                                bool snapping = false);
  static std::shared_ptr<FloatTween> LocalMoveZ(Transform& t, float end, float duration,
                                                bool snapping = false);
  // Local scale; the float form scales every axis alike.
  static std::shared_ptr<Vec3Tween> Scale(Transform& t, Vec3 end, float duration);
  static std::shared_ptr<Vec3Tween> Scale(Transform& t, float end, float duration);
  static std::shared_ptr<FloatTween> ScaleX(Transform& t, float end, float duration);
  static std::shared_ptr<FloatTween> ScaleY(Transform& t, float end, float duration);
  // Local Euler angles in degrees.
  static std::shared_ptr<Vec3Tween> LocalRotate(Transform& t, Vec3 end, float duration);
  // Shakes the local position in the x-y plane and ends where it started (vibrato: swings a
  // second; randomness: 0 .. 180 degrees of spread between swings).
  static std::shared_ptr<ShakeTween> ShakePosition(Transform& t, float duration, float strength = 1,
                                                   int vibrato = 10, float randomness = 90,
                                                   bool snapping = false, bool fadeOut = true);
  static std::shared_ptr<ShakeTween> ShakePosition(Transform& t, float duration, Vec2 strength,
                                                   int vibrato = 10, float randomness = 90,
                                                   bool snapping = false, bool fadeOut = true);
  // Hops to a world or local position: `jumps` arcs of `power` units over the duration.
  static std::shared_ptr<JumpTween> Jump(Transform& t, Vec3 end, float power, int jumps,
                                         float duration, bool snapping = false);
  static std::shared_ptr<JumpTween> LocalJump(Transform& t, Vec3 end, float power, int jumps,
                                              float duration, bool snapping = false);

  // Tint with alpha; alpha alone (the tint stays as it is at each step); fill amount.
  static std::shared_ptr<ColorTween> ColorTo(ColorTarget& target, Color end, float duration);
  static std::shared_ptr<FloatTween> Fade(ColorTarget& target, float alpha, float duration);
  static std::shared_ptr<FloatTween> FillAmount(FillTarget& target, float amount, float duration);

  // An empty sequence bound to `target`, to be filled right away.
  static std::shared_ptr<Sequence> MakeSequence(GameObject& target);

  // Kills every tween bound to the object; returns how many.
  static int Kill(GameObject& target, bool complete = false);

 private:
  static std::shared_ptr<FloatTween> Axis(Transform& t, int axis, bool world, float end,
                                          float duration, bool snapping);
  // The component behind a target interface; a Fault when there is none.
  static Component& Owner(Component* component, const char* what);
};

}  // namespace eng
