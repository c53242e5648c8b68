#pragma once

#include "app/Options.h"

namespace app {

// Runs the game as the options say, until the player quits, the script quits or a bound of
// frames or seconds is reached. Returns the process exit status: 0, or 2 for a bad command
// line, script or missing file (after a one-line error on standard error). In a browser the
// window's frames go on after this returns, driven by the browser (app/FrameLoop.h).
int Run(const Options& options);

}  // namespace app
