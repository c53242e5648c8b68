#pragma once

#include <cstdint>

namespace eng {
class Renderer;
}

namespace app {

// The --stats line: once a second of the game loop's time, what a frame cost on average,
//   frame ms=<a frame's length> max_ms=<the longest frame> draw_ms=<drawing it>
//         sprites=<world sprites drawn> rss_kb=<resident size>
// so anyone can see the frame's cost in a window; a hitch (a picture decoded in the fight, a
// save) shows in max_ms, where the mean hides it. draw_ms is the mean of the frames drawn in
// that second (a headless run draws only some); sprites counts the last frame drawn; rss_kb
// is the process's resident size then (0 where the platform does not tell), which the soak
// reads at fixed points of a long run.
class FrameStats {
 public:
  // One frame of the loop: its wall-clock seconds and its time step, with the renderer that
  // drew it (null when there is none).
  void Add(double wallSeconds, double stepSeconds, const eng::Renderer* renderer);

 private:
  void Report(const eng::Renderer* renderer);

  double wall_ = 0;
  double longest_ = 0;
  double step_ = 0;
  int frames_ = 0;
  double draw_ = 0;
  int drawn_ = 0;
  std::uint64_t lastDrawn_ = 0;
};

}  // namespace app
