/*
 * Turns raw pointer input into UI events, keeping one state per pointer. Each frame, Process
 * converts the position, raycasts for the object under it and passes that hit to Press, Move or
 * Release. Press picks the objects that will receive the click and the drag, and the later steps
 * work with those choices until Release clears them. UpdateHover runs in all three and sends enter
 * and exit events from the difference between the old and new ancestor chains.
 */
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
  // A null object gives an empty chain, which is how Release makes UpdateHover leave everything.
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

// Raycasts on the spot instead of reading the stored state, so the answer does not depend on
// whether Frame has run yet.
bool EventSystem::IsPointerOverUI(int pointerId) {
  Vec2 at = ToScreenPoint(Input::GetPointer(pointerId).position);
  return UiRaycaster::Raycast(at) != nullptr;
}

// An id out of range reads the mouse pointer's state instead of going outside the array.
const EventSystem::PointerState& EventSystem::State(int pointerId) const {
  bool known = pointerId >= 0 && pointerId < Input::kMaxPointers;
  return pointers_[known ? pointerId : Input::kMousePointer];
}

void EventSystem::Clear() {
  for (int id = 0; id < Input::kMaxPointers; ++id) {
    pointers_[id] = {};
    // The reset wipes the id too, so it is put back.
    pointers_[id].data.pointerId = id;
  }
}

void EventSystem::Frame() {
  UiOverlay::Ensure();
  for (int id = 0; id < Input::kMaxPointers; ++id) Process(id);
}

void EventSystem::Process(int pointerId) {
  PointerState& s = pointers_[pointerId];
  const Input::Pointer& input = Input::GetPointer(pointerId);
  s.data.pointerId = pointerId;
  Vec2 position = ToScreenPoint(input.position);
  s.data.delta = position - s.data.position;
  s.data.position = position;
  // The position is already stored, so the next delta is measured from here even though no event
  // is sent.
  if (!input.down && !s.pressed) return;  // a lifted touch is over nothing
  GameObject* hit = HitObject(position);
  s.data.pointerCurrentRaycast = hit;
  if (input.down) {
    // A release this frame before the new press (up then down) ends the old press first.
    if (s.pressed) Release(s, hit);
    Press(s, hit);
  } else {
    Move(s, hit);
  }
  // A tap that begins and ends within one frame has down set but not held; it runs Press above and
  // Release here, so it still clicks.
  if (s.pressed && !input.held) Release(s, hit);
}

void EventSystem::Press(PointerState& s, GameObject* hit) {
  PointerEventData& data = s.data;
  s.pressed = true;
  data.pressPosition = data.position;
  data.delta = {};
  data.pointerPressRaycast = hit;
  data.eligibleForClick = true;
  data.dragging = false;
  data.rawPointerPress = hit;
  UpdateHover(s, hit);
  // A down handler is preferred, and a click handler is the fallback. Release compares this target
  // with the click handler it finds, so if a child takes the press and its parent the click, no
  // click is sent.
  GameObject* target = HandlerObject<PointerDownHandler>(hit);
  if (target) {
    Send<PointerDownHandler>(target, "OnPointerDown",
                             [&](PointerDownHandler& h) { h.OnPointerDown(data); });
  } else {
    target = HandlerObject<PointerClickHandler>(hit);
  }
  data.pointerPress = target;
  GameObject* drag = HandlerObject<DragHandler>(hit);
  // The drag target is fixed at the press, so the drag goes on when the pointer leaves that
  // object.
  data.pointerDrag = drag;
  Send<InitializePotentialDragHandler>(
      drag, "OnInitializePotentialDrag",
      [&](InitializePotentialDragHandler& h) { h.OnInitializePotentialDrag(data); });
}

void EventSystem::Move(PointerState& s, GameObject* hit) {
  PointerEventData& data = s.data;
  UpdateHover(s, hit);
  GameObject* drag = data.pointerDrag.get();
  if (!drag) return;
  // The distance is taken from the press point, not from the last frame, so slow movement adds up.
  // Once dragging starts, coming back inside the threshold does not stop it.
  if (!data.dragging && Vec2::Distance(data.position, data.pressPosition) >= kDragThreshold) {
    data.dragging = true;
    Send<BeginDragHandler>(drag, "OnBeginDrag", [&](BeginDragHandler& h) { h.OnBeginDrag(data); });
  }
  if (!data.dragging) return;
  GameObject* press = data.pointerPress.get();
  if (press && press != drag) {
    // Dragging something else than what took the press: that press ends without a click.
    Send<PointerUpHandler>(press, "OnPointerUp", [&](PointerUpHandler& h) { h.OnPointerUp(data); });
    data.eligibleForClick = false;
    // Clearing the press makes this happen once per drag, and Release finds no press left to
    // click.
    data.pointerPress = nullptr;
    data.rawPointerPress = nullptr;
  }
  // A pointer held still during a drag sends no OnDrag.
  if (data.delta.x != 0 || data.delta.y != 0)
    Send<DragHandler>(drag, "OnDrag", [&](DragHandler& h) { h.OnDrag(data); });
}

void EventSystem::Release(PointerState& s, GameObject* hit) {
  PointerEventData& data = s.data;
  GameObject* press = data.pointerPress.get();
  Send<PointerUpHandler>(press, "OnPointerUp", [&](PointerUpHandler& h) { h.OnPointerUp(data); });
  GameObject* clickTarget = HandlerObject<PointerClickHandler>(hit);
  GameObject* drag = data.pointerDrag.get();
  // The click is tested first: an object that is both pressed and dragged, and released over
  // itself, gets a click and no drop is sent. OnEndDrag follows in either case.
  if (press && press == clickTarget && data.eligibleForClick) {
    ++data.clickCount;
    Send<PointerClickHandler>(press, "OnPointerClick",
                              [&](PointerClickHandler& h) { h.OnPointerClick(data); });
  } else if (drag && data.dragging) {
    Send<DropHandler>(HandlerObject<DropHandler>(hit), "OnDrop",
                      [&](DropHandler& h) { h.OnDrop(data); });
  }
  if (drag && data.dragging)
    Send<EndDragHandler>(drag, "OnEndDrag", [&](EndDragHandler& h) { h.OnEndDrag(data); });
  // Comes after the callbacks, because drop and end-drag handlers may still read the press and
  // drag fields.
  ResetPress(s);
  // The finger lifts: it is over nothing any more.
  UpdateHover(s, nullptr);
}

// Position, click count and hover list are kept; only what belongs to this press is cleared.
void EventSystem::ResetPress(PointerState& s) {
  s.pressed = false;
  s.data.pointerPress = nullptr;
  s.data.rawPointerPress = nullptr;
  s.data.pointerDrag = nullptr;
  s.data.dragging = false;
  s.data.eligibleForClick = false;
}

// Ancestors count as hovered too. Going from one child of a panel to another sends an exit to the
// first and an enter to the second, and nothing to the panel, which is in both chains.
void EventSystem::UpdateHover(PointerState& s, GameObject* hit) {
  std::vector<GameObject*> now = Chain(hit);
  std::vector<GameObject*> before;
  for (auto& r : s.hovered) {
    // Objects that no longer exist resolve to null and get no exit event.
    if (GameObject* o = r.get()) before.push_back(o);
  }
  auto contains = [](const std::vector<GameObject*>& v, GameObject* o) {
    return std::find(v.begin(), v.end(), o) != v.end();
  };
  for (GameObject* o : before) {
    if (contains(now, o)) continue;
    Send<PointerExitHandler>(o, "OnPointerExit",
                             [&](PointerExitHandler& h) { h.OnPointerExit(s.data); });
  }
  // Set between the two loops, so exit handlers still see the old object and enter handlers the
  // new one.
  s.data.pointerEnter = hit;
  for (GameObject* o : now) {
    if (contains(before, o)) continue;
    Send<PointerEnterHandler>(o, "OnPointerEnter",
                              [&](PointerEnterHandler& h) { h.OnPointerEnter(s.data); });
  }
  s.hovered.clear();
  for (GameObject* o : now) s.hovered.emplace_back(o);
}

}  // namespace eng
