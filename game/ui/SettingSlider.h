#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/PointerHandlers.h"
#include "game/common/PlayerOptions.h"

namespace eng {
class Image;
class Slider;
class Text;
}  // namespace eng

namespace wf {

// One of the settings screen's sliders, on the slider's own object: it shows the player's
// setting, shows each value as the knob moves, and stores the value when the finger lifts (so a
// drag writes the config document and logs `setting name=... value=...` once).
class SettingSlider : public eng::Component, public eng::PointerUpHandler {
 public:
  // The slider, its gold fill and the value label, for `setting`.
  void Bind(PlayerOptions::Setting which, eng::Slider& slider, eng::Image& fill, eng::Text& value);

  // Shows the stored value (when the screen opens, or another control changed it).
  void Refresh();
  void OnPointerUp(const eng::PointerEventData& data) override;

  // "100 %", "2 frames".
  static std::string Caption(PlayerOptions::Setting setting, int value);

  PlayerOptions::Setting setting = PlayerOptions::Setting::Shake;

 private:
  void Show(int value);

  eng::Ref<eng::Slider> slider_;
  eng::Ref<eng::Image> fill_;
  eng::Ref<eng::Text> value_;
};

}  // namespace wf
