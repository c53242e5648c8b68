#include "game/ui/LayoutEditor.h"

#include <cmath>
#include <functional>
#include <optional>
#include <tuple>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/common/PlayerOptions.h"
#include "game/ui/LayoutEditorNames.h"
#include "game/ui/LayoutHandle.h"
#include "game/ui/OptionsWidgets.h"
#include "game/ui/SceneUi.h"

namespace wf {
namespace {

constexpr const char* kScenery = "Sprites/Maps/map0";
constexpr eng::Color kShade{0.05f, 0.04f, 0.03f, 0.35f};
constexpr eng::Color kKeepOut{0.75f, 0.12f, 0.08f, 0.28f};
constexpr eng::Color kNameInk{0.98f, 0.95f, 0.86f, 1};
constexpr eng::Color kBar{0.1f, 0.07f, 0.05f, 0.82f};
// The toolbar sits top centre, between the HP bar and the pause and knapsack buttons, below the
// strip along the top edge where a gamepad's notice shows.
constexpr eng::Vec2 kBarSize{380, 104};
constexpr float kBarX = 85;
constexpr float kBarTop = 32;
constexpr float kStatusY = -kBarTop - kBarSize.y - 14;  // the status line under the toolbar
constexpr eng::Vec2 kSmall{86, 34};
constexpr eng::Vec2 kReadout{120, 36};  // the chosen control's size, the opacity
constexpr int kReadoutFont = 14;
constexpr int kSmallestReadout = 10;
constexpr float kReadoutRoom = 108;  // between the steps either side of a readout
constexpr eng::Vec2 kStatusSize{440, 22};
constexpr float kRingShare = 1.22f;  // the ring round the chosen control, by its size
constexpr float kThumbShare = 64.0f / 130.0f;
constexpr float kSkillFrameShare = 86.0f / 74.0f;  // the ring round a skill icon, as in a level
// The quick slots' row as a level shows it: three slots of 56 px, 66 px apart.
constexpr int kQuickSlots = 3;
constexpr float kSlotSize = 56;
constexpr float kSlotStep = 66;
constexpr eng::Color kRowBacking{0.05f, 0.04f, 0.03f, 0.3f};
// A control's name: its box (its words centred in it) and the size of its letters.
constexpr eng::Vec2 kNameSize{120, 20};
constexpr int kNameFont = 14;
// The HP bar's caption, under the bar.
constexpr eng::Vec2 kHpLabelPlace{164, -100};
constexpr eng::Vec2 kHpLabelSize{300, 22};

// One line between its steps: smaller type for a long name ("Quick slots 100 %").
void SetReadout(eng::Text& readout, std::string text) {
  readout.setText(std::move(text));
  readout.setFontSize(kReadoutFont);
  while (readout.fontSize() > kSmallestReadout && readout.PreferredSize().x > kReadoutRoom)
    readout.setFontSize(readout.fontSize() - 1);
}

std::string Percent(float share) {
  return std::to_string(static_cast<int>(std::lround(share * 100))) + " %";
}

bool IsSkill(HudControl control) {
  return control == HudControl::Skill1 || control == HudControl::Skill2 ||
         control == HudControl::Skill3;
}

using Handler = void (LayoutEditor::*)();

std::function<void()> On(eng::Ref<LayoutEditor> editor, Handler handler) {
  return [editor, handler] {
    if (LayoutEditor* e = editor.get()) (e->*handler)();
  };
}

// The HP bar as the fight shows it, and the ground no control may cover.
eng::Text& HpBar(eng::Transform& root) {
  const eng::Vec2 min = HudControls::kHpBarMin;
  const eng::Vec2 max = HudControls::kHpBarMax;
  const eng::Vec2 size = max - min;
  eng::Image& zone = SceneUi::Picture("hp_zone", root, {{0, 0}, min + size / 2, size}, "");
  zone.SetColor(kKeepOut);
  zone.setRaycastTarget(false);
  SceneUi::Picture("portrait", root, {{0, 1}, {52, -48}, {76, 76}}, "Sprites/UI/portrait_hero")
      .setRaycastTarget(false);
  for (auto [fill, y] : {std::pair{"Sprites/UI/bar_hp", -30.0f}, {"Sprites/UI/bar_mp", -62.0f}}) {
    SceneUi::Picture("bar_frame", root, {{0, 1}, {205, y}, {218, 25}}, "Sprites/UI/bar_frame")
        .setRaycastTarget(false);
    SceneUi::Picture("bar", root, {{0, 1}, {205, y}, {210, 17}}, fill).setRaycastTarget(false);
  }
  return SceneUi::Inked(SceneUi::Label("hp_label", root, {{0, 1}, kHpLabelPlace, kHpLabelSize},
                                       "The HP bar stays clear", 15, eng::TextAnchor::MiddleCenter,
                                       kNameInk));
}

// The quick slots' row: its empty slots side by side on a faint backing that takes the drag.
void QuickSlotsFace(eng::Image& face, const HudControlInfo& info) {
  face.SetColor(kRowBacking);
  for (int i = 0; i < kQuickSlots; ++i) {
    const float x = (static_cast<float>(i) - (kQuickSlots - 1) * 0.5f) * kSlotStep;
    SceneUi::Picture("slot", face.transform(), {{0.5f, 0.5f}, {x, 0}, {kSlotSize, kSlotSize}},
                     info.sprite)
        .setRaycastTarget(false);
  }
}

LayoutEditor::Preview ControlPreview(eng::Transform& root, const HudControlInfo& info,
                                     LayoutEditor& editor) {
  eng::Image& face = SceneUi::Picture(std::string("ctl_") + info.key, root,
                                      {{0, 0}, HudControls::DefaultCentre(info), info.size},
                                      info.round ? info.sprite : "");
  if (info.id == HudControl::Stick) {
    const float thumb = info.size.x * kThumbShare;
    SceneUi::Picture("thumb", face.transform(), {{0.5f, 0.5f}, {}, {thumb, thumb}},
                     "Sprites/UI/joystick_thumb")
        .setRaycastTarget(false);
  }
  if (!info.round) QuickSlotsFace(face, info);
  if (IsSkill(info.id)) {
    const float frame = info.size.x * kSkillFrameShare;
    SceneUi::Picture("frame", face.transform(), {{0.5f, 0.5f}, {}, {frame, frame}},
                     "Sprites/UI/btn_skill")
        .setRaycastTarget(false);
  }
  auto& handle = face.gameObject().AddComponent<LayoutHandle>();
  handle.control = info.id;
  handle.editor = &editor;
  return {&eng::RectTransform::Of(face.gameObject()),
          &face.gameObject().AddComponent<eng::CanvasGroup>(),
          {}};
}

// A control's name lies over the controls, apart from them: it keeps its size and full ink
// whatever the control's size and the opacity, so it reads over a faded control too.
eng::RectTransform& NamePreview(eng::Transform& names, const HudControlInfo& info) {
  eng::Text& name = SceneUi::Inked(SceneUi::Label(
      std::string("name_") + info.key, names, {{0, 0}, HudControls::DefaultCentre(info), kNameSize},
      info.label, kNameFont, eng::TextAnchor::MiddleCenter, kNameInk));
  name.setWrap(false);
  return eng::RectTransform::Of(name.gameObject());
}

// A box of the screen from its place on a UI element anchored at the top centre.
LayoutEditorNames::Shape FromTopCentre(eng::Vec2 place, eng::Vec2 size) {
  return {{HudControls::kScreen.x / 2 + place.x, HudControls::kScreen.y + place.y}, size / 2};
}

// What the editor draws beside the controls, which their names keep clear of: the HP bar, the
// toolbar and its status line.
std::vector<LayoutEditorNames::Shape> KeepOuts() {
  const eng::Vec2 hpMin = HudControls::kHpBarMin;
  const eng::Vec2 hpMax = HudControls::kHpBarMax;
  return {{(hpMin + hpMax) / 2, (hpMax - hpMin) / 2},
          FromTopCentre({kBarX, -kBarTop - kBarSize.y / 2}, kBarSize),
          FromTopCentre({kBarX, kStatusY}, kStatusSize)};
}

// The words of the HP bar's caption, which a control may come over (it keeps clear of the bar
// alone).
LayoutEditorNames::Shape CaptionWords(eng::Text& caption) {
  return {{kHpLabelPlace.x, HudControls::kScreen.y + kHpLabelPlace.y},
          eng::Vec2{caption.PreferredSize().x, kHpLabelSize.y} / 2};
}

void Toolbar(eng::Transform& root, LayoutEditor& editor) {
  eng::Ref<LayoutEditor> self(&editor);
  eng::Image& bar = SceneUi::Picture("toolbar", root,
                                     {{0.5f, 1}, {kBarX, -kBarTop - kBarSize.y / 2}, kBarSize}, "");
  bar.SetColor(kBar);
  eng::Transform& t = bar.transform();
  // The chosen control's size, then the opacity of all.
  OptionsWidgets::Step("btn_size_down", t, {-172, 24}, "-", [self] {
    if (LayoutEditor* e = self.get()) e->Grow(-LayoutEditor::kScaleStep);
  });
  editor.chosen = &SceneUi::Label("chosen", t, {{0.5f, 0.5f}, {-94, 24}, kReadout}, "",
                                  kReadoutFont, eng::TextAnchor::MiddleCenter, kNameInk);
  editor.chosen->setWrap(false);
  OptionsWidgets::Step("btn_size_up", t, {-20, 24}, "+", [self] {
    if (LayoutEditor* e = self.get()) e->Grow(LayoutEditor::kScaleStep);
  });
  OptionsWidgets::Step("btn_opacity_down", t, {20, 24}, "-", [self] {
    if (LayoutEditor* e = self.get()) e->Fade(-LayoutEditor::kOpacityStep);
  });
  editor.opacity = &SceneUi::Label("opacity", t, {{0.5f, 0.5f}, {94, 24}, kReadout}, "",
                                   kReadoutFont, eng::TextAnchor::MiddleCenter, kNameInk);
  editor.opacity->setWrap(false);
  OptionsWidgets::Step("btn_opacity_up", t, {172, 24}, "+", [self] {
    if (LayoutEditor* e = self.get()) e->Fade(LayoutEditor::kOpacityStep);
  });
  float x = -141;
  for (auto [name, caption, handler] : {std::tuple{"btn_mirror", "Mirror", &LayoutEditor::Mirror},
                                        std::tuple{"btn_reset", "Reset", &LayoutEditor::Reset},
                                        std::tuple{"btn_save", "Save", &LayoutEditor::Save},
                                        std::tuple{"btn_back", "Back", &LayoutEditor::Close}}) {
    OptionsWidgets::Action(name, t, {{0.5f, 0.5f}, {x, -24}, kSmall}, caption, On(self, handler));
    x += kSmall.x + 8;
  }
  editor.status =
      &SceneUi::Inked(SceneUi::Label("status", root, {{0.5f, 1}, {kBarX, kStatusY}, kStatusSize},
                                     "", 15, eng::TextAnchor::MiddleCenter, kNameInk));
}

}  // namespace

LayoutEditor& LayoutEditor::Build(eng::Transform& parent) {
  eng::GameObject& root = SceneUi::Layer(kName, parent);
  auto& editor = root.AddComponent<LayoutEditor>();
  SceneUi::Picture("scenery", root.transform(), {{0.5f, 0.5f}, {}, HudControls::kScreen}, kScenery)
      .setRaycastTarget(false);
  SceneUi::Backdrop("shade", root.transform(), kShade);  // takes the presses beside the controls
  editor.hpCaption_ = &HpBar(root.transform());
  eng::Image& ring = SceneUi::Picture("ring", root.transform(), {{0, 0}, {}, {100, 100}},
                                      "Sprites/UI/select_ring");
  ring.setRaycastTarget(false);
  editor.ring = &eng::RectTransform::Of(ring.gameObject());
  Toolbar(root.transform(), editor);
  // The controls come last: over the toolbar, so one dropped under it can still be taken.
  for (const HudControlInfo& info : HudControls::All())
    editor.previews.push_back(ControlPreview(root.transform(), info, editor));
  eng::GameObject& names = SceneUi::Layer("names", root.transform());
  for (const HudControlInfo& info : HudControls::All())
    editor.previews[HudControls::Index(info.id)].name = &NamePreview(names.transform(), info);
  root.SetActive(false);
  return editor;
}

void LayoutEditor::Open() {
  PlayerOptions::EnsureLoaded();
  aspect_ = HudLayout::CurrentAspect();
  layout_ = PlayerOptions::LayoutFor(aspect_).value_or(HudLayout::Default());
  gameObject().SetActive(true);
  transform().SetAsLastSibling();
  if (status) status->setText("Drag a control where your thumb wants it (" + aspect_ + ")");
  Show();
}

void LayoutEditor::Close() {
  gameObject().SetActive(false);
}

void LayoutEditor::Select(HudControl control) {
  selected_ = control;
  Show();
}

void LayoutEditor::Carry(HudControl control, eng::Vec2 centre) {
  ShowControl(control, centre);
  KeepNamesApart();
}

void LayoutEditor::Drop(HudControl control, eng::Vec2 centre) {
  layout_.Place(control, centre);
  Show();
}

void LayoutEditor::Grow(float by) {
  const float scale = std::round((layout_.item(selected_).scale + by) * 10) / 10;
  layout_.Resize(selected_, scale);
  Show();
}

void LayoutEditor::Fade(float by) {
  layout_.setOpacity(std::round((layout_.opacity() + by) * 10) / 10);
  Show();
}

void LayoutEditor::Mirror() {
  layout_.Mirror();
  Show();
}

void LayoutEditor::Reset() {
  layout_ = HudLayout::Default();
  if (status) status->setText("Back to the game's own layout (Save keeps it)");
  Show();
}

void LayoutEditor::Save() {
  PlayerOptions::SaveLayout(aspect_, layout_);
  if (status) status->setText("Saved for " + aspect_ + " screens");
}

void LayoutEditor::ShowControl(HudControl control, eng::Vec2 centre) {
  const Preview& preview = previews[HudControls::Index(control)];
  if (preview.rect) preview.rect->setAnchoredPosition(centre);
  if (control == selected_ && ring) ring->setAnchoredPosition(centre);
}

// Controls settle clear of each other, but their names are wider than many of them: each name
// goes where it lies over no control's picture nor the ring, clear of the names written before
// it. The chosen control's name gives way where nothing near it is clear: the toolbar names it.
void LayoutEditor::KeepNamesApart() {
  LayoutEditorNames names(HudControls::kScreen);
  for (const HudControlInfo& info : HudControls::All()) names.AddControl(ShapesOf(info.id));
  for (const LayoutEditorNames::Shape& box : KeepOuts()) names.AddKeepOut(box);
  // The HP bar's caption gives way to a control put over it; shown, the names keep clear of it.
  if (eng::Text* caption = hpCaption_.get()) {
    const LayoutEditorNames::Shape words = CaptionWords(*caption);
    const bool shown = !names.Covered(words);
    caption->gameObject().SetActive(shown);
    if (shown) names.AddKeepOut(words);
  }
  for (const HudControlInfo& info : HudControls::All()) {
    const Preview& preview = previews[HudControls::Index(info.id)];
    if (!preview.name) continue;
    eng::Text* text = preview.name->gameObject().GetComponent<eng::Text>();
    const eng::Vec2 words{text ? text->PreferredSize().x : kNameSize.x, kNameSize.y};
    const std::optional<LayoutEditorNames::Shape> box =
        names.Write(HudControls::Index(info.id), words, info.id == selected_);
    preview.name->gameObject().SetActive(box.has_value());
    if (box) preview.name->setAnchoredPosition(box->centre);
  }
}

// Where the control shows now (a carried one is not in the layout yet): its picture (a skill's
// with the frame round it), and the ring round the chosen one.
std::vector<LayoutEditorNames::Shape> LayoutEditor::ShapesOf(HudControl control) const {
  const Preview& preview = previews[HudControls::Index(control)];
  const eng::Vec2 centre =
      preview.rect ? preview.rect->anchoredPosition() : layout_.item(control).centre;
  const eng::Vec2 half = layout_.Half(control);
  const bool round = HudControls::Info(control).round;
  std::vector<LayoutEditorNames::Shape> shapes{
      {centre, IsSkill(control) ? half * kSkillFrameShare : half, round}};
  if (control == selected_) shapes.push_back({centre, half * kRingShare, true});
  return shapes;
}

void LayoutEditor::Show() {
  for (const HudControlInfo& info : HudControls::All()) {
    const HudLayout::Item& it = layout_.item(info.id);
    const Preview& preview = previews[HudControls::Index(info.id)];
    if (preview.rect) preview.rect->transform().setLocalScale({it.scale, it.scale, 1});
    if (preview.group) preview.group->setAlpha(layout_.opacity());
    ShowControl(info.id, it.centre);
  }
  KeepNamesApart();
  const HudControlInfo& chosenInfo = HudControls::Info(selected_);
  // Round the chosen control: a ring, or an oval round the quick slots' row.
  if (ring) ring->SetSize(layout_.Half(selected_) * (2 * kRingShare));
  if (chosen)
    SetReadout(*chosen,
               std::string(chosenInfo.label) + " " + Percent(layout_.item(selected_).scale));
  if (opacity) SetReadout(*opacity, "Opacity " + Percent(layout_.opacity()));
}

}  // namespace wf
