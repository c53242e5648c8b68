#pragma once

#include <vector>

#include "engine/core/Routine.h"

namespace eng {

class Component;

// Runs the routines of components: each frame, after the Updates, it resumes every routine
// whose wait is over. A routine ends when it returns, throws (logged as a fault of its
// component), is stopped, or its object is deactivated or destroyed.
class RoutineScheduler {
 public:
  // Runs the routine at once up to its first wait. A Fault on an inactive object.
  RoutineHandle Start(Component& owner, Routine routine);
  void Stop(const RoutineHandle& handle);
  void StopAll(const Component& owner);
  void Run();
  void Compact();
  void Clear();

 private:
  static void Resume(RoutineState& state);
  static bool WaitIsOver(RoutineWait& wait, Component& owner);

  std::vector<RoutineHandle> routines_;
};

}  // namespace eng
