#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/ui/VirtualJoystick.h"
#include "game/level/LevelJoystick.h"

namespace eng {
class Transform;
}  // namespace eng

namespace wf {

// The game's additions to the play screen's on-screen stick (on the same object as the
// engine's VirtualJoystick): switching it on and off as the level runs and pauses, and between
// the fixed kind, which stays where the screen puts it, and the following kind, which shows
// itself where a touch starts in the left half of the screen. The stick is anchored at the
// screen centre and placed by its anchor offset.
class PlayJoystick : public eng::Component, public LevelJoystick {
 public:
  static constexpr const char* kName = "Joystick";
  // The fixed stick's place: low on the left, as an offset from the screen centre.
  static constexpr eng::Vec2 kFixedOffset{-320, -146};

  // The play screen's stick under `parent` (which spans the screen), fixed or following as
  // GameSetting.joystickDynamic says.
  static PlayJoystick& Create(eng::Transform& parent);

  // Remembers the anchor offset the stick was built with.
  void Awake() override;

  // The following kind (true) or the fixed kind (false), and the choice is stored in the
  // config document.
  void SetDynamic(bool isDynamic);
  // On or off. A following stick stays hidden until touched; a fixed one shows while on.
  void SetEnable(bool enable) override;
  // The stick's axes, each in -1 .. 1; zero while it rests or is off.
  eng::Vec2 Axis() const;

  eng::Vec2 orignalAnchorOffset;
  eng::Ref<eng::VirtualJoystick> joystick;
  // Where a following stick may start: the left half, or the right one in a left-handed layout.
  eng::VirtualJoystick::Area followArea = eng::VirtualJoystick::Area::LeftHalf;

 private:
  // Finds the stick on this object (and its first anchor offset) when not yet known.
  bool Resolve();
  void AnchorAtCentre();
};

}  // namespace wf
