/*
 * Maps the game's actions to pad buttons through one table that also holds each action's document
 * key and keyboard key. A Buttons array is indexed by action; ToBindings turns it round into a
 * table indexed by button that gives the key to press. Write and Read carry the array to and from
 * XML, and Read fills in what rows leave out or claim twice. The turning round loses nothing as
 * long as no two actions share a button, which Bind and Read both keep.
 */
#include "game/common/PadActions.h"

#include <algorithm>

namespace wf {
namespace {

using Button = eng::Gamepads::Button;
using Action = PadActions::Action;

// Entries stand in the order of Action, since InfoOf indexes by the enum's value; the default
// buttons are all different.
const std::array<PadActions::Info, PadActions::kCount> kActions = {{
    {Action::Left, "left", "Walk left", SDL_SCANCODE_LEFT, Button::DpadLeft},
    {Action::Right, "right", "Walk right", SDL_SCANCODE_RIGHT, Button::DpadRight},
    {Action::Up, "up", "Walk up", SDL_SCANCODE_UP, Button::DpadUp},
    {Action::Down, "down", "Walk down", SDL_SCANCODE_DOWN, Button::DpadDown},
    {Action::Attack, "attack", "Attack", SDL_SCANCODE_J, Button::A},
    {Action::Dodge, "dodge", "Dodge", SDL_SCANCODE_H, Button::B},
    {Action::Skill1, "skill1", "Skill 1", SDL_SCANCODE_U, Button::X},
    {Action::Skill2, "skill2", "Skill 2", SDL_SCANCODE_I, Button::Y},
    {Action::Skill3, "skill3", "Skill 3", SDL_SCANCODE_O, Button::RightShoulder},
    {Action::Pause, "pause", "Pause", SDL_SCANCODE_ESCAPE, Button::Start},
}};

size_t Index(Action action) {
  return static_cast<size_t>(action);
}

// A pad plugged in before the player changed anything plays these.
const bool defaultsSet = [] {
  eng::Gamepads::SetDefaultBindings(PadActions::ToBindings(PadActions::Defaults()));
  return true;
}();

}  // namespace

const std::array<PadActions::Info, PadActions::kCount>& PadActions::All() {
  return kActions;
}

const PadActions::Info& PadActions::InfoOf(Action action) {
  return kActions[Index(action)];
}

std::optional<Action> PadActions::FromKey(const std::string& key) {
  for (const Info& info : kActions) {
    if (key == info.key) return info.action;
  }
  return std::nullopt;
}

std::optional<Action> PadActions::OfKey(eng::Input::Key key) {
  for (const Info& info : kActions) {
    if (key == info.keyboard) return info.action;
  }
  return std::nullopt;
}

PadActions::Buttons PadActions::Defaults() {
  Buttons buttons{};
  for (const Info& info : kActions) buttons[Index(info.action)] = info.button;
  return buttons;
}

void PadActions::Bind(Buttons& buttons, Action action, Button button) {
  auto holder = std::find(buttons.begin(), buttons.end(), button);
  // Swaps instead of overwriting: with Attack on A and Dodge on B, binding Attack to B first hands
  // A to Dodge, then gives B to Attack. If the action already holds the button, nothing changes.
  if (holder != buttons.end()) *holder = buttons[Index(action)];
  buttons[Index(action)] = button;
}

eng::Gamepads::Bindings PadActions::ToBindings(const Buttons& buttons) {
  eng::Gamepads::Bindings bindings;
  // Buttons that no action uses stay on the unknown key.
  bindings.fill(SDL_SCANCODE_UNKNOWN);
  for (const Info& info : kActions)
    bindings[static_cast<size_t>(buttons[Index(info.action)])] = info.keyboard;
  return bindings;
}

void PadActions::Write(const Buttons& buttons, pugi::xml_node pad) {
  for (const Info& info : kActions) {
    pugi::xml_node bind = pad.append_child("Bind");
    bind.append_attribute("action").set_value(info.key);
    bind.append_attribute("button").set_value(
        eng::Gamepads::ButtonName(buttons[Index(info.action)]));
  }
}

PadActions::Buttons PadActions::Read(const pugi::xml_node& pad) {
  std::array<std::optional<Button>, kCount> chosen{};
  std::array<bool, eng::Gamepads::kButtonCount> taken{};
  for (const pugi::xml_node& bind : pad.children("Bind")) {
    const std::optional<Action> action = FromKey(bind.attribute("action").value());
    const std::optional<Button> button =
        eng::Gamepads::ButtonFromName(bind.attribute("button").value());
    // The first valid row wins; a later one for the same action or button is skipped.
    if (!action || !button || chosen[Index(*action)] || taken[static_cast<size_t>(*button)])
      continue;
    chosen[Index(*action)] = button;
    taken[static_cast<size_t>(*button)] = true;
  }
  // The rest take their default button if it is free, else the first free one.
  Buttons buttons{};
  // Runs after every row is read, so a default never takes a button the document gave to another
  // action.
  for (const Info& info : kActions) {
    std::optional<Button>& mine = chosen[Index(info.action)];
    if (!mine && !taken[static_cast<size_t>(info.button)]) mine = info.button;
    if (!mine) {
      // The ten defaults are ten different buttons and at most nine are taken here, so a free one
      // is found and mine holds a value below.
      for (int b = 0; b < eng::Gamepads::kButtonCount && !mine; ++b) {
        if (!taken[static_cast<size_t>(b)]) mine = static_cast<Button>(b);
      }
    }
    taken[static_cast<size_t>(*mine)] = true;
    buttons[Index(info.action)] = *mine;
  }
  return buttons;
}

}  // namespace wf
