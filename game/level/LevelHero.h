#pragma once

namespace wf {

// The level controller's view of the hero (ACTHero): brought back by the revive.
class LevelHero {
 public:
  virtual ~LevelHero() = default;
  // Puts the hero back at the camera's left edge, restored, with the joystick on again.
  virtual void Relive() = 0;
};

}  // namespace wf
