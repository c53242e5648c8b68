#pragma once

#include <limits>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace wf {

// A lesson's demonstration: a glowing ring round the control the lesson teaches and a hand that
// shows what to do with it, tapping it or dragging from it. It finds the control by its path
// and follows it every frame (the knapsack slides in, the shop's entries appear when bought),
// and keeps out of sight while the control is hidden. It moves on real time, so it goes on
// while the knapsack holds the game still, and takes no touches.
class CoursePointer : public eng::Component {
 public:
  // The children it moves.
  static constexpr const char* kRing = "ring";
  static constexpr const char* kHand = "hand";
  // A tap's hand bobs onto the control; a drag's hand carries its finger over this long.
  static constexpr float kTapPeriod = 0.8f;
  static constexpr float kDragPeriod = 1.8f;

  // The control ("Canvas/UI/fightGameObject/btn_attack").
  std::string target;
  // A control that, while it is shown, takes the hand first: the notice's close button, since
  // the notice lies over the knapsack's middle and takes its touches until it is closed.
  std::string first;
  // A drag goes from the control to this control, or when there is none to the control's place
  // moved by dragBy (canvas pixels).
  std::string dragTo;
  eng::Vec2 dragBy;
  bool drag = false;

  void LateUpdate() override;

 private:
  // The centre of a shown control in canvas pixels; false when it is missing or hidden.
  static bool CentreOf(const std::string& path, eng::ObjectRef& cache, eng::Vec2& centre);
  static bool InView(eng::Vec2 point);
  static float ViewBottom();
  static eng::Vec2 RingAround(eng::Vec2 size);
  void ShowParts(bool show);
  void Tap(eng::Vec2 at, const eng::ObjectRef& control, float phase);
  void Drag(eng::Vec2 from, eng::Vec2 to, float phase);
  void PlaceHand(eng::Vec2 fingertip, float press,
                 float lowest = std::numeric_limits<float>::max());

  eng::ObjectRef target_;
  eng::ObjectRef first_;
  eng::ObjectRef dragTarget_;
  bool shown_ = true;
};

}  // namespace wf
