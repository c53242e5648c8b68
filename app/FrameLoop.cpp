#include "app/FrameLoop.h"

#include <utility>

#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#endif

namespace app {

#ifdef __EMSCRIPTEN__
namespace {

// The run the browser drives: it outlives the call that started it.
struct BrowserRun {
  std::function<bool()> frame;
  std::function<void()> done;
};

BrowserRun& Current() {
  static BrowserRun run;
  return run;
}

void BrowserFrame() {
  if (Current().frame()) return;
  emscripten_cancel_main_loop();
  BrowserRun ended = std::move(Current());
  Current() = {};
  ended.done();
  // The page says so, instead of showing the last frame as if the game had hung.
  EM_ASM({
    if (Module['wfEnded']) Module['wfEnded']();
  });
}

}  // namespace
#endif

void RunFrames(bool realTime, std::function<bool()> frame, std::function<void()> done) {
#ifdef __EMSCRIPTEN__
  if (realTime) {
    Current() = {std::move(frame), std::move(done)};
    // 0 frames a second: the browser's own pace (requestAnimationFrame); false: return now.
    emscripten_set_main_loop(&BrowserFrame, 0, false);
    return;
  }
#else
  (void)realTime;
#endif
  while (frame()) {
  }
  done();
}

}  // namespace app
