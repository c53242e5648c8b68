/*
 * Maps a player setting to a slider that counts steps, where value = min + step * info.step.
 * Moving the knob redraws the fill and caption, and lifting the finger stores the value and shows
 * it again. Until Bind has run, Refresh and OnPointerUp do nothing.
 */
#include "game/ui/SettingSlider.h"

#include <cmath>
#include <string>

#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

namespace wf {

using Setting = PlayerOptions::Setting;

void SettingSlider::Bind(Setting which, eng::Slider& slider, eng::Image& fill, eng::Text& value) {
  setting = which;
  slider_ = &slider;
  fill_ = &fill;
  value_ = &value;
  const PlayerOptions::Info& info = PlayerOptions::InfoOf(which);
  // The slider counts steps, so the knob snaps to what the setting takes.
  slider.setWholeNumbers(true);
  // The range is in steps, not in the setting's units: a setting from 0 to 100 by 10 would give 0
  // to 10.
  slider.setRange(0, static_cast<float>((info.max - info.min) / info.step));
  // The listener holds a Ref, so a change that arrives after this component is gone is ignored.
  eng::Ref<SettingSlider> self(this);
  slider.onValueChanged.AddListener(*this, [self](float) {
    if (SettingSlider* me = self.get()) me->Show(me->slider_ ? me->slider_->value() : 0);
  });
  Refresh();
}

void SettingSlider::Refresh() {
  if (!slider_) return;
  const PlayerOptions::Info& info = PlayerOptions::InfoOf(setting);
  // Set without notifying, since this is no move by the player; Show is therefore called by hand
  // below.
  slider_->SetValueWithoutNotify(
      static_cast<float>((PlayerOptions::Get(setting) - info.min) / info.step));
  Show(static_cast<int>(slider_->value()));
}

void SettingSlider::Show(int step) {
  const PlayerOptions::Info& info = PlayerOptions::InfoOf(setting);
  if (fill_ && slider_) fill_->SetFillAmount(slider_->normalizedValue());
  if (value_) value_->setText(Caption(setting, info.min + step * info.step));
}

void SettingSlider::OnPointerUp(const eng::PointerEventData& /*data*/) {
  if (!slider_) return;
  const PlayerOptions::Info& info = PlayerOptions::InfoOf(setting);
  // Rounds to the nearest step, as a plain cast would turn 2.9999 into 2.
  PlayerOptions::Set(setting,
                     info.min + static_cast<int>(std::lround(slider_->value())) * info.step);
  // Reads the setting back, so the slider shows what was really stored.
  Refresh();
}

std::string SettingSlider::Caption(Setting s, int value) {
  if (s == Setting::HitStop) return value == 1 ? "1 frame" : std::to_string(value) + " frames";
  if (s == Setting::Difficulty) return PlayerOptions::ValueText(s, value);
  return std::to_string(value) + " %";
}

}  // namespace wf
