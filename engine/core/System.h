#pragma once

namespace eng {

// An engine service that takes part in the frame loop (physics, animators, tweens, audio...).
// Systems run in ascending order of Order() within each phase.
class System {
 public:
  virtual ~System() = default;
  virtual int Order() const { return 0; }
  // After the components' FixedUpdate of each 0.02 s physics step.
  virtual void PhysicsStep() {}
  // After the components' Update, the timers and the routines.
  virtual void Frame() {}
  // After the components' LateUpdate.
  virtual void LateFrame() {}
  // When the world is cleared (a test's tear-down, the end of the program).
  virtual void Clear() {}
};

}  // namespace eng
