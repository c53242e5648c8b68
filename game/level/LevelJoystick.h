#pragma once

namespace wf {

// The level controller's view of the on-screen joystick: switched on and off as the level
// runs, pauses and ends.
class LevelJoystick {
 public:
  virtual ~LevelJoystick() = default;
  virtual void SetEnable(bool enable) = 0;
};

}  // namespace wf
