#pragma once

namespace wf {

// Writes `setting music=0|1 sound=0|1 joystick=fixed|moving` with the switches as they are now;
// every screen that changes one of them calls it after the change.
void LogSettings();

}  // namespace wf
