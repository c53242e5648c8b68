#pragma once

#include "engine/core/Component.h"

namespace wf {

// The keyboard's Escape (a pad's Start) pauses a running level as the pause button does, and
// continues it again from the pause panel.
class PauseKey : public eng::Component {
 public:
  static constexpr const char* kName = "PauseKey";

  void Update() override;

 private:
  // Clicks the button at a path below the canvas, when it is shown and can be pressed.
  static bool Click(const char* path);
};

}  // namespace wf
