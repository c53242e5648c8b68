#pragma once

#include <array>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Subscription.h"

namespace eng {
class Text;
class Toggle;
class Transform;
}  // namespace eng

namespace wf {

class LayoutEditor;
class PadBindingsPage;
class SettingSlider;

// The player's settings, opened from the title screen's gear and from the pause panel's: the
// game-feel sliders (screen shake, flashes, zoom punch, slow motion), the reduced-motion
// preset, the hit-stop, the text size, the difficulty, and the ways to the touch-layout editor
// and the gamepad's buttons. Every change is stored as it is made (PlayerOptions).
class SettingsScreen : public eng::Component {
 public:
  static constexpr const char* kName = "Settings";

  // The screen, hidden, over `parent` (a layer spanning the screen), with its editor and
  // gamepad page beside it. In a level the difficulty is marked as counting from the next one.
  static SettingsScreen& Build(eng::Transform& parent, bool inLevel);

  void Awake() override;
  void Open();
  void Close();
  // Shows what is stored now.
  void Refresh();

  std::vector<eng::Ref<SettingSlider>> sliders;
  std::array<eng::Ref<eng::Toggle>, 3> difficulty;  // Easy, Normal, Hard
  eng::Ref<eng::Text> padName;
  eng::Ref<LayoutEditor> editor;
  eng::Ref<PadBindingsPage> pads;

 private:
  eng::Subscription changed_;
  eng::Subscription padAdded_;
  eng::Subscription padRemoved_;
};

}  // namespace wf
