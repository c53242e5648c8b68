#pragma once

namespace eng {
class Transform;
}

namespace wf {

class PlayJoystick;

// Puts the hero's part of the play screen into a HUD: the red hit flash over the whole screen
// ("UI/DisplayBlood", behind every other HUD element), the HP and MP bars and the five combat
// buttons on the fight HUD, and the on-screen stick. The stick goes on the canvas itself, under the
// HUD root, so the level controller finds it when it is created (the HUD root is shown only then);
// the controller switches it on with the level. The play scene builds it as its part
// PlayPart::HeroHud.
class HeroHud {
 public:
  static PlayJoystick& Build(eng::Transform& canvas, eng::Transform& ui, eng::Transform& fight);
};

}  // namespace wf
