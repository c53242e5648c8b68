#pragma once

#include <functional>
#include <string>

#include "game/common/PlayerOptions.h"
#include "game/ui/SceneUi.h"

namespace eng {
class Button;
class Text;
class Toggle;
class ToggleGroup;
class Transform;
}  // namespace eng

namespace wf {

class SettingSlider;

// The widgets the player's settings screens share, in the parchment look of the pause panel:
// slider rows, small round step buttons, caption buttons and choice tabs.
class OptionsWidgets {
 public:
  static constexpr eng::Color kInk = SceneUi::kParchmentInk;
  static constexpr eng::Color kSoftInk{0.36f, 0.28f, 0.2f, 1};

  // A row: the setting's label at `at` (its left end), the slider (named after the setting, as
  // in the log: "shake") and its value on the right.
  static SettingSlider& SliderRow(eng::Transform& panel, PlayerOptions::Setting setting,
                                  eng::Vec2 at);
  // A round "-" or "+" button.
  static eng::Button& Step(const std::string& name, eng::Transform& parent, eng::Vec2 at,
                           const std::string& sign, std::function<void()> onClick,
                           eng::Vec2 anchor = {0.5f, 0.5f});
  // A lacquer-framed button with a caption.
  static eng::Button& Action(const std::string& name, eng::Transform& parent,
                             const SceneUi::Place& place, const std::string& caption,
                             std::function<void()> onClick);
  // A tab of a group that shows its lit face while on.
  static eng::Toggle& Choice(const std::string& name, eng::Transform& parent,
                             const SceneUi::Place& place, const std::string& caption,
                             eng::ToggleGroup& group);
  static eng::Text& Note(const std::string& name, eng::Transform& parent,
                         const SceneUi::Place& place, const std::string& text, int size = 17);
};

}  // namespace wf
