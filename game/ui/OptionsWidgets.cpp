/*
 * Assembles the settings widgets from SceneUi pictures, labels and buttons, and wires the parts of
 * each together before returning it. The callers keep the behaviour: buttons run the callback
 * passed in, tabs join the caller's group, and a slider row is handed over to SettingSlider, which
 * gets the setting and the parts it works with. Objects are named from the arguments or the
 * setting's info, so names under one parent should differ.
 */
#include "game/ui/OptionsWidgets.h"

#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "game/common/PlayButtonSound.h"
#include "game/ui/MenuWidgets.h"
#include "game/ui/SettingSlider.h"

namespace wf {
namespace {

constexpr eng::Vec2 kLabelSize{150, 32};
constexpr float kLabelToTrack = 160;  // from the row's left end to the track's left end
constexpr eng::Vec2 kTrack{180, 18};
constexpr eng::Vec2 kKnob{34, 34};
constexpr float kTrackToValue = 24;  // clear of the knob at the track's end
constexpr eng::Vec2 kValueSize{86, 30};
constexpr eng::Vec2 kStepSize{40, 40};
constexpr int kLabelFont = 19;
constexpr int kValueFont = 17;

}  // namespace

// Places everything from the row's left end. With at.x = -200 the label is centred at -125, the
// track at 50 (from -40 to 140), and the value starts at 164 and ends at 250, so a row is 450
// wide.
SettingSlider& OptionsWidgets::SliderRow(eng::Transform& panel, PlayerOptions::Setting setting,
                                         eng::Vec2 at) {
  const PlayerOptions::Info& info = PlayerOptions::InfoOf(setting);
  SceneUi::Label(std::string(info.name) + "_label", panel,
                 {{0.5f, 0.5f}, {at.x + kLabelSize.x / 2, at.y}, kLabelSize}, info.label,
                 kLabelFont, eng::TextAnchor::MiddleLeft, kInk);
  const float trackX = at.x + kLabelToTrack + kTrack.x / 2;
  // The track takes the presses: a touch anywhere along it moves the knob there.
  eng::Image& track =
      SceneUi::Picture(info.name, panel, {{0.5f, 0.5f}, {trackX, at.y}, {kTrack.x, kKnob.y}}, "");
  // The picture is there only to receive touches, so it is made invisible. The groove, fill and
  // knob drawn on it refuse touches, which leaves the track, where the slider sits, as the one
  // target.
  track.SetColor(eng::Color::Clear());
  eng::Image& groove = SceneUi::Picture("groove", track.transform(), {{0.5f, 0.5f}, {}, kTrack},
                                        "Sprites/UI/slider_track");
  groove.setRaycastTarget(false);
  eng::Image& fill = SceneUi::Picture("fill", track.transform(), {{0.5f, 0.5f}, {}, kTrack},
                                      "Sprites/UI/slider_fill");
  // A horizontal fill shows a part of the picture from one side, so the fill can follow the value
  // without being resized.
  fill.setFillMethod(eng::FillMethod::Horizontal);
  fill.setRaycastTarget(false);
  eng::GameObject& knobArea = SceneUi::Layer("knob area", track.transform());
  eng::Image& knob = SceneUi::Picture("knob", knobArea.transform(), {{0, 0.5f}, {}, kKnob},
                                      "Sprites/UI/slider_knob");
  knob.setRaycastTarget(false);
  auto& slider = track.gameObject().AddComponent<eng::Slider>();
  slider.setTargetGraphic(&knob);
  eng::RectTransform& knobRect = eng::RectTransform::Of(knob.gameObject());
  slider.setHandleRect(&knobRect);
  // The knob was created with a point anchor, where a height of 0 would leave nothing to see. The
  // 0 relies on the handle being stretched over its parent's height, so this stays after
  // setHandleRect.
  knobRect.setSizeDelta({kKnob.x, 0});  // as tall as the track's press area, kKnob.x wide
  eng::Text& value = SceneUi::Label(
      std::string(info.name) + "_value", panel,
      {{0.5f, 0.5f}, {trackX + kTrack.x / 2 + kTrackToValue + kValueSize.x / 2, at.y}, kValueSize},
      "", kValueFont, eng::TextAnchor::MiddleLeft, kSoftInk);
  value.setBold(true);
  auto& row = track.gameObject().AddComponent<SettingSlider>();
  // Binding comes last because it needs the finished slider, fill and value text. The fill is
  // given to the row and not to the slider, and the value text is empty until then.
  row.Bind(setting, slider, fill, value);
  return row;
}

eng::Button& OptionsWidgets::Step(const std::string& name, eng::Transform& parent, eng::Vec2 at,
                                  const std::string& sign, std::function<void()> onClick,
                                  eng::Vec2 anchor) {
  // `at` is an offset from `anchor` on the parent, so a caller can hang the button on an edge
  // instead of the centre. The caption stays empty because the sign is a label of its own, made
  // bold and outlined below.
  eng::Button& button = SceneUi::Button(name, parent, {anchor, at, kStepSize},
                                        "Sprites/UI/btn_step", "", std::move(onClick));
  eng::Text& mark = SceneUi::Label("sign", button.transform(), {{0.5f, 0.5f}, {0, 1}, kStepSize},
                                   sign, 26, eng::TextAnchor::MiddleCenter, MenuWidgets::kCream);
  mark.setBold(true);
  MenuWidgets::Ink(mark);
  return button;
}

eng::Button& OptionsWidgets::Action(const std::string& name, eng::Transform& parent,
                                    const SceneUi::Place& place, const std::string& caption,
                                    std::function<void()> onClick) {
  return SceneUi::Button(name, parent, place, "Sprites/UI/button", caption, std::move(onClick),
                         static_cast<int>(place.size.y * 0.4f));
}

eng::Toggle& OptionsWidgets::Choice(const std::string& name, eng::Transform& parent,
                                    const SceneUi::Place& place, const std::string& caption,
                                    eng::ToggleGroup& group) {
  eng::Image& face = SceneUi::Picture(name, parent, place, "Sprites/UI/tab");
  eng::Toggle& toggle = face.gameObject().AddComponent<eng::Toggle>();
  face.gameObject().AddComponent<PlayButtonSound>();
  // The lit face covers the whole tab and is created before the caption, so the caption stays
  // readable over it. It takes no touches, leaving them to the face that carries the toggle.
  eng::Image& lit =
      SceneUi::Picture("on", face.transform(), {{0.5f, 0.5f}, {}, place.size}, "Sprites/UI/tab_on");
  lit.setRaycastTarget(false);
  toggle.setGraphic(&lit);
  // Tabs exclude one another only when they are given the same group.
  toggle.setGroup(&group);
  SceneUi::Inked(SceneUi::Label("caption", face.transform(), {{0.5f, 0.5f}, {0, 3}, place.size},
                                caption, 18, eng::TextAnchor::MiddleCenter, SceneUi::kHudWhite));
  return toggle;
}

eng::Text& OptionsWidgets::Note(const std::string& name, eng::Transform& parent,
                                const SceneUi::Place& place, const std::string& text, int size) {
  return SceneUi::Label(name, parent, place, text, size, eng::TextAnchor::MiddleCenter, kSoftInk);
}

}  // namespace wf
