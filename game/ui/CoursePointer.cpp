#include "game/ui/CoursePointer.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/ui/RectTransform.h"
#include "game/common/PlayHud.h"

namespace wf {
namespace {

constexpr float kTwoPi = 6.2831853f;
// The hand is drawn pointing up and to the left, its fingertip at this point of its picture
// (canvas pixels from the picture's top-left corner at the size the course shows it).
constexpr eng::Vec2 kHandSize{84, 95};
constexpr eng::Vec2 kFingertip{15.4f, 8.4f};
// How far a tap lifts the finger off the control, down and to the right.
constexpr eng::Vec2 kTapLift{10, -14};
// The ring is this much wider than a round control, and breathes by this much; round a long
// control (a tab, a button with a word) it is an oval this much wider and taller.
constexpr float kRingMargin = 1.35f;
constexpr eng::Vec2 kOvalMargin{1.2f, 1.6f};
constexpr float kLong = 1.3f;  // a control this much wider than tall (or taller than wide) is long
constexpr float kRingMinimum = 70;
constexpr float kRingBreath = 0.08f;
// A drag: pressing, carrying (eased) and resting at the end, as parts of its period.
constexpr float kDragPress = 0.18f;
constexpr float kDragCarry = 0.72f;

float Smooth(float t) {
  t = std::clamp(t, 0.0f, 1.0f);
  return t * t * (3 - 2 * t);
}

eng::Transform* Child(eng::Transform& of, const char* name) {
  return of.Find(name);
}

}  // namespace

bool CoursePointer::CentreOf(const std::string& path, eng::ObjectRef& cache, eng::Vec2& centre) {
  if (path.empty()) return false;
  if (!cache) cache = eng::GameObject::Find(path);
  eng::GameObject* object = cache.get();
  if (!object || !object->activeInHierarchy()) return false;
  eng::RectTransform* rect = object->GetComponent<eng::RectTransform>();
  if (!rect || rect->IsCollapsed()) return false;
  const auto corners = rect->GetWorldCorners();
  centre = ((corners[0] + corners[2]) * 0.5f).xy();
  return InView(centre);
}

namespace {

eng::RectTransform* View() {
  eng::GameObject* canvas = eng::GameObject::Find(PlayHud::kCanvas);
  return canvas ? canvas->GetComponent<eng::RectTransform>() : nullptr;
}

}  // namespace

// A control waiting out of view (the knapsack before it slides in) is not shown.
bool CoursePointer::InView(eng::Vec2 point) {
  eng::RectTransform* view = View();
  if (!view) return true;
  const auto corners = view->GetWorldCorners();
  return point.x >= corners[0].x && point.x <= corners[2].x && point.y >= corners[0].y &&
         point.y <= corners[2].y;
}

float CoursePointer::ViewBottom() {
  eng::RectTransform* view = View();
  return view ? view->GetWorldCorners()[0].y : 0;
}

// The ring's size round a control of that size.
eng::Vec2 CoursePointer::RingAround(eng::Vec2 size) {
  const float longSide = std::max(size.x, size.y);
  const float shortSide = std::min(size.x, size.y);
  if (longSide > kLong * shortSide) {
    return {std::max(kRingMinimum, size.x * kOvalMargin.x),
            std::max(kRingMinimum, size.y * kOvalMargin.y)};
  }
  const float side = std::max(kRingMinimum, longSide * kRingMargin);
  return {side, side};
}

void CoursePointer::LateUpdate() {
  const auto time = static_cast<float>(eng::Time::unscaledTime());
  eng::Vec2 at;
  if (CentreOf(first, first_, at)) {
    ShowParts(true);
    Tap(at, first_, std::fmod(time, kTapPeriod) / kTapPeriod);
    return;
  }
  eng::Vec2 from;
  if (!CentreOf(target, target_, from)) {
    ShowParts(false);
    return;
  }
  ShowParts(true);
  if (!drag) {
    Tap(from, target_, std::fmod(time, kTapPeriod) / kTapPeriod);
    return;
  }
  eng::Vec2 to = from + dragBy;
  if (!dragTo.empty() && !CentreOf(dragTo, dragTarget_, to)) to = from + dragBy;
  Drag(from, to, std::fmod(time, kDragPeriod) / kDragPeriod);
}

void CoursePointer::ShowParts(bool show) {
  if (show == shown_) return;
  shown_ = show;
  for (const char* name : {kRing, kHand}) {
    if (eng::Transform* part = Child(transform(), name)) part->gameObject().SetActive(show);
  }
}

void CoursePointer::Tap(eng::Vec2 at, const eng::ObjectRef& control, float phase) {
  transform().setPosition({at.x, at.y, transform().position().z});
  const float press = 0.5f - 0.5f * std::cos(kTwoPi * phase);  // 0 lifted, 1 on the control
  if (eng::Transform* ring = Child(transform(), kRing)) {
    const auto corners = control->GetComponent<eng::RectTransform>()->GetWorldCorners();
    eng::RectTransform::Of(ring->gameObject()).SetSize(RingAround((corners[2] - corners[0]).xy()));
    const float breath = 1 + kRingBreath * press;
    ring->setLocalScale({breath, breath, 1});
  }
  PlaceHand(at, press);
}

void CoursePointer::Drag(eng::Vec2 from, eng::Vec2 to, float phase) {
  const float carried = Smooth((phase - kDragPress) / (kDragCarry - kDragPress));
  const eng::Vec2 at = from + (to - from) * carried;
  transform().setPosition({from.x, from.y, transform().position().z});
  if (eng::Transform* ring = Child(transform(), kRing)) {
    eng::RectTransform::Of(ring->gameObject()).SetSize({kRingMinimum * 1.3f, kRingMinimum * 1.3f});
    ring->setLocalScale({1, 1, 1});
  }
  // The finger presses at the start and stays down while it carries.
  const float press = phase < kDragPress ? Smooth(phase / kDragPress) : 1;
  PlaceHand(at, press, std::min(from.y, to.y));
}

// The hand hangs below the fingertip; near the bottom of the view (the quick slots) it would hang
// out of sight, so it comes down from above instead, mirrored. A drag keeps one way for all of
// its path, chosen by its lowest point.
void CoursePointer::PlaceHand(eng::Vec2 fingertip, float press, float lowest) {
  eng::Transform* hand = Child(transform(), kHand);
  if (!hand) return;
  const bool fromAbove = std::min(fingertip.y, lowest) - kHandSize.y < ViewBottom();
  const float up = fromAbove ? -1 : 1;
  const eng::Vec2 tip = fingertip + eng::Vec2{kTapLift.x, kTapLift.y * up} * (1 - press);
  // From the fingertip to the picture's centre.
  const eng::Vec2 toCentre{kHandSize.x * 0.5f - kFingertip.x,
                           -(kHandSize.y * 0.5f - kFingertip.y) * up};
  const eng::Vec2 centre = tip + toCentre;
  hand->setPosition({centre.x, centre.y, hand->position().z});
  hand->setLocalScale({1, up, 1});
}

}  // namespace wf
