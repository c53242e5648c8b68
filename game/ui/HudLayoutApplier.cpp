/*
 * Subscribes to option changes and, on each, lays the saved layout for the current aspect over the
 * HUD. Position depends on the kind of control; scale is set per control and opacity is shared by
 * the whole layout.
 */
#include "game/ui/HudLayoutApplier.h"

#include <optional>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/VirtualJoystick.h"
#include "game/common/PlayHud.h"
#include "game/common/PlayerOptions.h"
#include "game/hero/PlayJoystick.h"

namespace wf {
namespace {

// The stick is placed by its offset from the screen's centre; the joystick keeps it through
// every switch of kind.
void PlaceStick(eng::GameObject& object, eng::Vec2 centre, bool onRight) {
  PlayJoystick* stick = object.GetComponent<PlayJoystick>();
  if (!stick || !stick->joystick) return;
  stick->orignalAnchorOffset = centre - HudControls::kScreen / 2;
  stick->followArea =
      onRight ? eng::VirtualJoystick::Area::RightHalf : eng::VirtualJoystick::Area::LeftHalf;
  // A following stick is placed by its half of the screen. Its offset is still stored above, ready
  // for the other kinds.
  if (stick->joystick->kind() == eng::VirtualJoystick::Kind::Following) {
    stick->joystick->setFollowArea(stick->followArea);
  } else {
    stick->joystick->setAnchorOffset(stick->orignalAnchorOffset);
  }
}

void PlaceButton(eng::GameObject& object, const HudControlInfo& info, eng::Vec2 centre) {
  eng::RectTransform& rect = eng::RectTransform::Of(object);
  // Layout centres are measured from the screen's origin but the rect wants an offset from its
  // anchor. With anchor {1, 0} the anchor point is {kScreen.x, 0}, so a button left of the right
  // edge gets a negative x.
  const eng::Vec2 anchor{info.anchor.x * HudControls::kScreen.x,
                         info.anchor.y * HudControls::kScreen.y};
  rect.setAnchoredPosition(centre - anchor);
}

}  // namespace

void HudLayoutApplier::Awake() {
  changed_ = PlayerOptions::changed().Subscribe([this] { Apply(); });
}

void HudLayoutApplier::Apply() {
  const std::optional<HudLayout> saved = PlayerOptions::LayoutFor(HudLayout::CurrentAspect());
  // When a saved layout goes away, applied_ is still true, so the default is applied once to undo
  // it; after that, changes return here until a layout is saved again.
  if (!saved && !applied_) return;  // the HUD as it is built
  Apply(saved.value_or(HudLayout::Default()));
  applied_ = saved.has_value();
}

void HudLayoutApplier::Apply(const HudLayout& layout) {
  for (const HudControlInfo& info : HudControls::All()) {
    eng::GameObject* object = PlayHud::Find(info.path);
    if (!object) continue;  // a HUD without it (a test scene)
    const HudLayout::Item& item = layout.item(info.id);
    if (info.id == HudControl::Stick) {
      PlaceStick(*object, item.centre, layout.StickOnRight());
    } else {
      PlaceButton(*object, info, item.centre);
    }
    object->transform().setLocalScale({item.scale, item.scale, 1});
    eng::CanvasGroup* group = object->GetComponent<eng::CanvasGroup>();
    // The group is added on the first pass and reused afterwards, and its alpha fades the control
    // together with its children.
    if (!group) group = &object->AddComponent<eng::CanvasGroup>();
    group->setAlpha(layout.opacity());
  }
}

}  // namespace wf
