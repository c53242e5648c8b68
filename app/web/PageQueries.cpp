// What the page may ask the running game (web build only): where a UI object is on the
// screen, so that the browser test taps it where a finger would, whatever the layout.
#include <emscripten.h>

#include <optional>
#include <string>

#include "engine/ui/UiPath.h"

// "X Y": the centre of the UI object at the slash path ("Canvas/UI/btn_start") in normalised
// view coordinates (0 .. 1 from the view's top-left); empty while no such object is shown.
extern "C" EMSCRIPTEN_KEEPALIVE const char* wf_ui_centre(const char* path) {
  static std::string answer;
  answer.clear();
  if (path == nullptr) return answer.c_str();
  if (std::optional<eng::Vec2> at = eng::UiPath::Centre(path)) {
    answer = std::to_string(at->x) + " " + std::to_string(at->y);
  }
  return answer.c_str();
}
