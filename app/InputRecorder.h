#pragma once

#include <fstream>
#include <string>

#include "engine/core/Math.h"
#include "engine/input/Input.h"

namespace app {

// `--record FILE`: writes the run's input as an input script (app/InputScript.h) while it
// plays: every key that changes state and every pointer and touch event, whatever sent it (the
// window, a script, the autoplay bot), and the host callbacks a script delivers, each stamped
// with the unscaled game time of the frame it came in. The run's end is its `quit` line.
// Played back headless with the same seed, level or scene and a copy of the data folder as it
// was at the start, it gives the same event log (less the bot's own `autoplay` lines).
class InputRecorder {
 public:
  // Opens FILE and starts hearing the input; header: the command that replays it.
  InputRecorder(const std::string& file, const std::string& replayCommand);
  ~InputRecorder();
  InputRecorder(const InputRecorder&) = delete;
  InputRecorder& operator=(const InputRecorder&) = delete;

  bool ok() const { return static_cast<bool>(out_); }
  void Host(const std::string& object, const std::string& method, const std::string& arg);
  // The run ends here: the quit line, and no more input is heard.
  void Stop();

 private:
  void Key(eng::Input::Key key, bool down);
  void Pointer(int pointer, eng::Input::PointerAction action, eng::Vec2 position);
  void Line(const std::string& action);

  std::ofstream out_;
  bool stopped_ = false;
};

}  // namespace app
