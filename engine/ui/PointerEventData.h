#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace eng {

// What the event system knows about the pointer when it sends an event. Points are screen
// points: view pixels from the bottom-left, which are also world points of root canvases.
struct PointerEventData {
  int pointerId = 0;   // whose event: 0 the mouse, 1.. the fingers (engine/input/Input.h)
  Vec2 position;       // now
  Vec2 delta;          // since the last frame
  Vec2 pressPosition;  // where the current press began
  // The object of the topmost hit graphic under the pointer now (empty over no widget).
  Ref<GameObject> pointerCurrentRaycast;
  // The object hit when the press began.
  Ref<GameObject> pointerPressRaycast;
  // The hit object the pointer entered last (enter went to it and to its ancestors).
  Ref<GameObject> pointerEnter;
  // The object that took the press (pointer-down handler, else click handler), and the hit
  // object itself.
  Ref<GameObject> pointerPress;
  Ref<GameObject> rawPointerPress;
  // The object that takes the drag events of this press.
  Ref<GameObject> pointerDrag;
  bool dragging = false;
  // Still a click if released over the pressed object (false once a drag of another object
  // began).
  bool eligibleForClick = false;
  int clickCount = 0;
};

}  // namespace eng
