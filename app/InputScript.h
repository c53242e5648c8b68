#pragma once

#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/input/Gamepads.h"
#include "engine/input/Input.h"

namespace app {

// A timed input script: one action per line, `<seconds> <action> [args]`, seconds of unscaled
// time since the start; `#` starts a comment; blank lines are ignored.
//
//   key-down KEY | key-up KEY | key KEY      KEY by SDL name: G, J, 1, Keypad 1, Left, Space
//   pointer-down X Y | pointer-move X Y | pointer-up X Y   X, Y in 0 .. 1 from the top left
//   touch-down N X Y | touch-move N X Y | touch-up N X Y   finger N (pointer N, 0 .. 9)
//   tap PATH | press PATH | release PATH      pointer 0 down and up (a frame later), only down
//                                             or only up, at the centre of the UI object at
//                                             that slash path ("Canvas/UI/btn_attack")
//   pad-add NAME | pad-remove                 plug in a gamepad of that name, pull it out
//   pad-down BUTTON | pad-up BUTTON | pad BUTTON   its button (A, B, X, Y, LB, RB, LT, RT,
//                                             Back, Start, LS, RS, Up, Down, Left, Right)
//                                             down, up, or down and up a frame later
//   pad-stick X Y                             its left stick, X and Y in -1 .. 1 (y up)
//   screenshot FILE
//   host OBJECT METHOD ARG                    a host callback, delivered as the host would
//   quit
struct ScriptAction {
  enum class Kind {
    KeyDown,
    KeyUp,
    KeyTap,
    PointerDown,
    PointerMove,
    PointerUp,
    TouchDown,
    TouchMove,
    TouchUp,
    Tap,
    Press,
    Release,
    PadAdd,
    PadRemove,
    PadDown,
    PadUp,
    PadTap,
    PadStick,
    Screenshot,
    Host,
    Quit
  };
  double at = 0;
  Kind kind = Kind::Quit;
  eng::Input::Key key = SDL_SCANCODE_UNKNOWN;
  eng::Vec2 point;
  int pointer = eng::Input::kMousePointer;                  // pointer and touch actions
  eng::Gamepads::Button button = eng::Gamepads::Button::A;  // pad button actions
  std::string text;    // screenshot file, UI object path, pad name, or the host callback's object
  std::string method;  // host callback
  std::string arg;     // host callback
  int line = 0;
};

struct ScriptError {
  int line = 0;
  std::string message;
};

// Parses a whole script; actions come out in time order (stable for equal times). A malformed
// line throws ScriptError with its number.
std::vector<ScriptAction> ParseScript(const std::string& text);

}  // namespace app
