#pragma once

#include <functional>

namespace app {

// Calls `frame` once a frame until it returns false, then `done`. A run paced by real time in
// a browser hands the frames to the browser (one a display refresh, so the page never blocks)
// and returns at once; every other run loops here and returns after `done`.
void RunFrames(bool realTime, std::function<bool()> frame, std::function<void()> done);

}  // namespace app
