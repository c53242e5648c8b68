#pragma once

#include <array>
#include <optional>
#include <string>

#include <pugixml.hpp>

#include "engine/input/Gamepads.h"
#include "engine/input/Input.h"

namespace wf {

// What a gamepad can do in the game: walk four ways, attack, dodge, the three skills and pause.
// Each action is a keyboard key (a pad plays the keyboard) and, on a pad, one button. The
// player may give any action any button (the rebinding page); two actions never share one:
// taking a button from an action hands that action the button it had.
//
// A pad's buttons, per pad name, in the config document:
//   <Pad name="Xbox 360 Controller"><Bind action="attack" button="A"/>...</Pad>
class PadActions {
 public:
  enum class Action { Left, Right, Up, Down, Attack, Dodge, Skill1, Skill2, Skill3, Pause };
  static constexpr int kCount = 10;

  struct Info {
    Action action;
    const char* key;    // its name in the document and the log: "attack"
    const char* label;  // on the rebinding page: "Attack"
    eng::Input::Key keyboard;
    eng::Gamepads::Button button;  // by default
  };
  static const std::array<Info, kCount>& All();
  static const Info& InfoOf(Action action);
  static std::optional<Action> FromKey(const std::string& key);
  // The action a keyboard key plays, if any.
  static std::optional<Action> OfKey(eng::Input::Key key);

  // A pad's buttons, by action.
  using Buttons = std::array<eng::Gamepads::Button, kCount>;
  static Buttons Defaults();
  // Gives `action` that button; the action that had it takes the action's old one.
  static void Bind(Buttons& buttons, Action action, eng::Gamepads::Button button);
  // The table the engine presses keys by.
  static eng::Gamepads::Bindings ToBindings(const Buttons& buttons);

  static void Write(const Buttons& buttons, pugi::xml_node pad);
  // Actions the row leaves out, or names a button for that is unknown or already taken, keep
  // their default where that is still free.
  static Buttons Read(const pugi::xml_node& pad);
};

}  // namespace wf
