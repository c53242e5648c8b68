#include "engine/ui/EventSystem.h"

#include <algorithm>

#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/PointerHandlers.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/UiOverlay.h"
#include "engine/ui/UiRaycaster.h"

namespace eng {
namespace {

GameObject* HitObject(Vec2 point) {
  Graphic* g = UiRaycaster::Raycast(point);
  return g ? &g->gameObject() : nullptr;
}

// The object and its ancestors, deepest first.
std::vector<GameObject*> Chain(GameObject* object) {
  std::vector<GameObject*> out;
  for (Transform* t = object ? &object->transform() : nullptr; t; t = t->parent())
    out.push_back(&t->gameObject());
  return out;
}

}  // namespace

EventSystem& EventSystem::Instance() {
  World& world = World::Instance();
  if (auto* system = world.GetSystem<EventSystem>()) return *system;
  auto system = std::make_shared<EventSystem>();
  world.AddSystem(system);
  return *system;
}

Vec2 EventSystem::ToScreenPoint(Vec2 n) {
  return RectTransformUtility::NormalisedViewToScreenPoint(n);
}

bool EventSystem::IsPointerOverUI() {
  return UiRaycaster::Raycast(ToScreenPoint(Input::PointerPosition())) != nullptr;
}

void EventSystem::Clear() {
  data_ = {};
  pressed_ = false;
  hovered_.clear();
}

void EventSystem::Frame() {
  UiOverlay::Ensure();
  Vec2 position = ToScreenPoint(Input::PointerPosition());
  data_.delta = position - data_.position;
  data_.position = position;
  bool down = Input::PointerDown();
  if (!down && !pressed_) return;  // a lifted touch is over nothing
  GameObject* hit = HitObject(position);
  data_.pointerCurrentRaycast = hit;
  if (down) {
    // A release this frame before the new press (up then down) ends the old press first.
    if (pressed_) Release(hit);
    Press(hit);
  } else {
    Move(hit);
  }
  if (pressed_ && !Input::PointerHeld()) Release(hit);
}

void EventSystem::Press(GameObject* hit) {
  pressed_ = true;
  data_.pressPosition = data_.position;
  data_.delta = {};
  data_.pointerPressRaycast = hit;
  data_.eligibleForClick = true;
  data_.dragging = false;
  data_.rawPointerPress = hit;
  UpdateHover(hit);
  GameObject* target = HandlerObject<PointerDownHandler>(hit);
  if (target) {
    Send<PointerDownHandler>(target, "OnPointerDown",
                             [&](PointerDownHandler& h) { h.OnPointerDown(data_); });
  } else {
    target = HandlerObject<PointerClickHandler>(hit);
  }
  data_.pointerPress = target;
  GameObject* drag = HandlerObject<DragHandler>(hit);
  data_.pointerDrag = drag;
  Send<InitializePotentialDragHandler>(
      drag, "OnInitializePotentialDrag",
      [&](InitializePotentialDragHandler& h) { h.OnInitializePotentialDrag(data_); });
}

void EventSystem::Move(GameObject* hit) {
  UpdateHover(hit);
  GameObject* drag = data_.pointerDrag.get();
  if (!drag) return;
  if (!data_.dragging && Vec2::Distance(data_.position, data_.pressPosition) >= kDragThreshold) {
    data_.dragging = true;
    Send<BeginDragHandler>(drag, "OnBeginDrag", [&](BeginDragHandler& h) { h.OnBeginDrag(data_); });
  }
  if (!data_.dragging) return;
  GameObject* press = data_.pointerPress.get();
  if (press && press != drag) {
    // Dragging something else than what took the press: that press ends without a click.
    Send<PointerUpHandler>(press, "OnPointerUp",
                           [&](PointerUpHandler& h) { h.OnPointerUp(data_); });
    data_.eligibleForClick = false;
    data_.pointerPress = nullptr;
    data_.rawPointerPress = nullptr;
  }
  if (data_.delta.x != 0 || data_.delta.y != 0)
    Send<DragHandler>(drag, "OnDrag", [&](DragHandler& h) { h.OnDrag(data_); });
}

void EventSystem::Release(GameObject* hit) {
  GameObject* press = data_.pointerPress.get();
  Send<PointerUpHandler>(press, "OnPointerUp", [&](PointerUpHandler& h) { h.OnPointerUp(data_); });
  GameObject* clickTarget = HandlerObject<PointerClickHandler>(hit);
  GameObject* drag = data_.pointerDrag.get();
  if (press && press == clickTarget && data_.eligibleForClick) {
    ++data_.clickCount;
    Send<PointerClickHandler>(press, "OnPointerClick",
                              [&](PointerClickHandler& h) { h.OnPointerClick(data_); });
  } else if (drag && data_.dragging) {
    Send<DropHandler>(HandlerObject<DropHandler>(hit), "OnDrop",
                      [&](DropHandler& h) { h.OnDrop(data_); });
  }
  if (drag && data_.dragging)
    Send<EndDragHandler>(drag, "OnEndDrag", [&](EndDragHandler& h) { h.OnEndDrag(data_); });
  ResetPress();
  // The finger lifts: it is over nothing any more.
  UpdateHover(nullptr);
}

void EventSystem::ResetPress() {
  pressed_ = false;
  data_.pointerPress = nullptr;
  data_.rawPointerPress = nullptr;
  data_.pointerDrag = nullptr;
  data_.dragging = false;
  data_.eligibleForClick = false;
}

void EventSystem::UpdateHover(GameObject* hit) {
  std::vector<GameObject*> now = Chain(hit);
  std::vector<GameObject*> before;
  for (auto& r : hovered_) {
    if (GameObject* o = r.get()) before.push_back(o);
  }
  auto contains = [](const std::vector<GameObject*>& v, GameObject* o) {
    return std::find(v.begin(), v.end(), o) != v.end();
  };
  for (GameObject* o : before) {
    if (contains(now, o)) continue;
    Send<PointerExitHandler>(o, "OnPointerExit",
                             [&](PointerExitHandler& h) { h.OnPointerExit(data_); });
  }
  data_.pointerEnter = hit;
  for (GameObject* o : now) {
    if (contains(before, o)) continue;
    Send<PointerEnterHandler>(o, "OnPointerEnter",
                              [&](PointerEnterHandler& h) { h.OnPointerEnter(data_); });
  }
  hovered_.clear();
  for (GameObject* o : now) hovered_.emplace_back(o);
}

}  // namespace eng
