/*
 * Sums up what frames cost and logs their averages whenever the added time steps reach the
 * interval, then starts the sums again.
 */
#include "app/FrameStats.h"

#include <algorithm>
#include <cstdio>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Platform.h"
#include "engine/render/Renderer.h"

namespace app {
namespace {

constexpr double kInterval = 1.0;

std::string Milliseconds(double seconds) {
  char text[32];
  std::snprintf(text, sizeof text, "%.2f", seconds * 1000);
  return text;
}

}  // namespace

void FrameStats::Add(double wallSeconds, double stepSeconds, const eng::Renderer* renderer) {
  wall_ += wallSeconds;
  longest_ = std::max(longest_, wallSeconds);
  step_ += stepSeconds;
  ++frames_;
  // The count changes only when something was drawn, so a skipped frame does not add the old
  // drawing time again.
  if (renderer && renderer->framesDrawn() != lastDrawn_) {
    lastDrawn_ = renderer->framesDrawn();
    draw_ += renderer->lastDrawSeconds();
    ++drawn_;
  }
  // The tolerance lets steps such as sixty of 1/60 close the second even if rounding leaves their
  // sum just short.
  if (step_ >= kInterval - 1e-9) Report(renderer);
}

void FrameStats::Report(const eng::Renderer* renderer) {
  eng::log::Event("frame", {{"ms", Milliseconds(wall_ / frames_)},
                            {"max_ms", Milliseconds(longest_)},
                            {"draw_ms", Milliseconds(drawn_ ? draw_ / drawn_ : 0)},
                            {"sprites", std::to_string(renderer ? renderer->spritesDrawn() : 0)},
                            {"rss_kb", std::to_string(eng::platform::ResidentBytes() / 1024)}});
  // lastDrawn_ is kept, as it is compared with the renderer's running count.
  wall_ = step_ = draw_ = longest_ = 0;
  frames_ = drawn_ = 0;
}

}  // namespace app
