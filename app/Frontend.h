#pragma once

#include <memory>
#include <string>

namespace app {

// What the program shows and hears: a window with sound, or nothing at all (headless). Both
// render the same frames, so screenshots work headless too once a renderer exists.
class Frontend {
 public:
  virtual ~Frontend() = default;
  // Reads the platform's pending events into the engine's input; false when the player closed
  // the window.
  virtual bool PumpEvents() = 0;
  // Draws the frame that the world just finished.
  virtual void Present() = 0;
  // Writes the last presented frame as PNG; false (with a logged error) when it cannot.
  virtual bool SaveScreenshot(const std::string& file) = 0;
  // Whether frames are paced by real time (a window) or run as fast as possible (headless).
  virtual bool realTime() const = 0;
};

// A window of that size (1280 x 720 when zero); nullptr (with the reason in error) when none
// can be opened.
std::unique_ptr<Frontend> MakeWindowFrontend(std::string& error, int width = 0, int height = 0);
// Frames of that size (1280 x 720 when zero).
std::unique_ptr<Frontend> MakeHeadlessFrontend(int width = 0, int height = 0);

}  // namespace app
