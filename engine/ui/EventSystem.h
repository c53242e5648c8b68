#pragma once

#include <array>
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Guard.h"
#include "engine/core/Ref.h"
#include "engine/core/System.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/ui/PointerEventData.h"

namespace eng {

// Turns the pointers into UI events, once a frame in the frame phase (so it works while the
// time scale is 0, under pause menus). Each pointer (the mouse, every finger) has a press of its
// own: its drag and release go to what the same pointer pressed, so a thumb dragging the stick
// and a finger tapping a button never disturb each other. Pointers are handled in id order.
//
// A pointer behaves as a touch: only a pressed pointer is over anything. A press sends
// enter and down; moving while pressed sends exit and enter as the pointer leaves and
// reaches objects, and once it has moved past the drag threshold, begin drag and then drag
// every frame it moves; the release sends up, then click when released over the object that
// took the press, or drop on the object under the pointer after a drag, then end drag, and
// finally exit. Each event goes to the enabled components of the object under the pointer
// that take it, or else of the nearest ancestor that does, inside the fault boundary.
class EventSystem : public System {
 public:
  // Runs before the animators and tweens, so a click's effects show in the same frame.
  static constexpr int kOrder = -100;
  // Canvas pixels the pointer must move while pressed before a drag begins.
  static constexpr float kDragThreshold = 5;

  // The world's event system, added on first use.
  static EventSystem& Instance();

  int Order() const override { return kOrder; }
  void Frame() override;
  void Clear() override;

  // Whether a pointer (pointer 0 by default) is over a widget that takes hits right now.
  static bool IsPointerOverUI(int pointerId = Input::kMousePointer);
  // The screen point of a normalised view point (0 .. 1 from the top-left).
  static Vec2 ToScreenPoint(Vec2 normalisedView);

  // What the event system knows of one pointer; an id out of range reads as pointer 0.
  const PointerEventData& pointer(int pointerId = Input::kMousePointer) const {
    return State(pointerId).data;
  }
  bool pressed(int pointerId = Input::kMousePointer) const { return State(pointerId).pressed; }

  // The object that takes an event of kind H from `object`: it, or its nearest ancestor with
  // an enabled component implementing H.
  template <class H>
  static GameObject* HandlerObject(GameObject* object);
  template <class H>
  static bool Has(const GameObject& object);
  // Sends to every enabled component of `object` implementing H; false when none does.
  template <class H, class F>
  static bool Send(GameObject* object, const char* callback, F&& call);

 private:
  // One pointer's press.
  struct PointerState {
    PointerEventData data;
    bool pressed = false;
    std::vector<Ref<GameObject>> hovered;  // objects sent enter, deepest first
  };

  const PointerState& State(int pointerId) const;
  void Process(int pointerId);
  static void Press(PointerState& s, GameObject* hit);
  static void Move(PointerState& s, GameObject* hit);
  static void Release(PointerState& s, GameObject* hit);
  static void UpdateHover(PointerState& s, GameObject* hit);
  static void ResetPress(PointerState& s);

  std::array<PointerState, Input::kMaxPointers> pointers_;
};

// ---- templates ----------------------------------------------------------------------------

template <class H>
bool EventSystem::Has(const GameObject& object) {
  for (const auto& c : object.components()) {
    if (dynamic_cast<H*>(c.get()) && c->isActiveAndEnabled()) return true;
  }
  return false;
}

template <class H>
GameObject* EventSystem::HandlerObject(GameObject* object) {
  for (Transform* t = object ? &object->transform() : nullptr; t; t = t->parent()) {
    if (Has<H>(t->gameObject())) return &t->gameObject();
  }
  return nullptr;
}

template <class H, class F>
bool EventSystem::Send(GameObject* object, const char* callback, F&& call) {
  if (!object) return false;
  // A handler may add or remove components: call the ones present now, through handles.
  std::vector<std::weak_ptr<Component>> targets;
  for (const auto& c : object->components()) {
    if (dynamic_cast<H*>(c.get())) targets.push_back(c);
  }
  bool any = false;
  for (auto& w : targets) {
    std::shared_ptr<Component> c = w.lock();
    if (!c || !c->isActiveAndEnabled()) continue;
    any = true;
    H* handler = dynamic_cast<H*>(c.get());
    Guarded(c.get(), callback, [&] { call(*handler); });
  }
  return any;
}

}  // namespace eng
