#include "game/ui/LayoutEditor.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <tuple>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/common/PlayerOptions.h"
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
constexpr eng::Vec2 kStatusSize{440, 22};
constexpr float kRingShare = 1.22f;  // the ring round the chosen control, by its size
constexpr float kThumbShare = 64.0f / 130.0f;
constexpr float kSkillFrameShare = 86.0f / 74.0f;  // the ring round a skill icon, as in a level
// The quick slots' row as a level shows it: three slots of 56 px, 66 px apart.
constexpr int kQuickSlots = 3;
constexpr float kSlotSize = 56;
constexpr float kSlotStep = 66;
constexpr eng::Color kRowBacking{0.05f, 0.04f, 0.03f, 0.3f};
// A control's name sits this far below it, or beside it when below would leave the screen.
constexpr eng::Vec2 kNameSize{120, 20};
constexpr float kNameGap = 10;
// Two names on one line keep this much between their words; one that would come closer to a
// name already placed moves aside by up to kNameNudge, or else a line down, at most kNameMoves
// times.
constexpr float kNameClear = 16;
constexpr float kNameNudge = 24;
constexpr int kNameMoves = 4;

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
void HpBar(eng::Transform& root) {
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
  SceneUi::Inked(SceneUi::Label("hp_label", root, {{0, 1}, {164, -100}, {300, 22}},
                                "The HP bar stays clear", 15, eng::TextAnchor::MiddleCenter,
                                kNameInk));
}

enum class NameSide { Below, Left, Right };

// Whether the name fits on that side of the control, on the screen. Sizes of the name are in the
// control's units, `scale` of the canvas's.
bool RoomFor(NameSide side, eng::Vec2 centre, eng::Vec2 half, float scale) {
  switch (side) {
    case NameSide::Below:
      return centre.y - half.y - (kNameGap + kNameSize.y / 2) * scale >= 0;
    case NameSide::Left:
      return centre.x - half.x - (kNameGap + kNameSize.x) * scale >= 0;
    case NameSide::Right:
      return centre.x + half.x + (kNameGap + kNameSize.x) * scale <= HudControls::kScreen.x;
  }
  return false;
}

// Below the control; beside it, on the side with room, when it sits low on the screen.
NameSide SideFor(eng::Vec2 centre, eng::Vec2 half, float scale) {
  if (RoomFor(NameSide::Below, centre, half, scale)) return NameSide::Below;
  return RoomFor(NameSide::Left, centre, half, scale) ? NameSide::Left : NameSide::Right;
}

// The name is the control's child, placed against the side of the control it goes to.
void PlaceName(eng::RectTransform& name, NameSide side) {
  eng::Text* text = name.gameObject().GetComponent<eng::Text>();
  switch (side) {
    case NameSide::Below:
      name.Place({0.5f, 0}, {0, -kNameGap}, kNameSize);
      if (text) text->setAlignment(eng::TextAnchor::MiddleCenter);
      break;
    case NameSide::Left:
      name.Place({0, 0.5f}, {-kNameGap, 0}, kNameSize, {1, 0.5f});
      if (text) text->setAlignment(eng::TextAnchor::MiddleRight);
      break;
    case NameSide::Right:
      name.Place({1, 0.5f}, {kNameGap, 0}, kNameSize, {0, 0.5f});
      if (text) text->setAlignment(eng::TextAnchor::MiddleLeft);
      break;
  }
}

// Where the name's words lie on the screen (view pixels), by its text's width and alignment.
eng::ViewRect WordsOf(const eng::RectTransform& name) {
  eng::ViewRect box = name.GetWorldRect();
  eng::Text* text = name.gameObject().GetComponent<eng::Text>();
  if (!text) return box;
  const float width = std::min(box.w, text->PreferredSize().x * box.w / kNameSize.x);
  switch (text->alignment()) {
    case eng::TextAnchor::MiddleLeft:
      break;
    case eng::TextAnchor::MiddleRight:
      box.x += box.w - width;
      break;
    default:
      box.x += (box.w - width) / 2;
  }
  box.w = width;
  return box;
}

// Whether two names' words share a line and come closer than `clear` pixels on it.
bool Crowded(const eng::ViewRect& a, const eng::ViewRect& b, float clear) {
  const bool sameLine = a.y < b.y + b.h && b.y < a.y + a.h;
  return sameLine && a.x < b.x + b.w + clear && b.x < a.x + a.w + clear;
}

// A name crowding one already placed moves aside a little when that clears it and keeps it on
// the screen, and a line down otherwise.
void SettleName(eng::RectTransform& name, const std::vector<eng::ViewRect>& placed,
                const eng::ViewRect& screen) {
  const float unit = name.GetWorldRect().h / kNameSize.y;  // pixels per unit of the name
  const float clear = kNameClear * unit;
  for (int move = 0; move < kNameMoves; ++move) {
    const eng::ViewRect words = WordsOf(name);
    const auto crowded = std::find_if(placed.begin(), placed.end(), [&](const eng::ViewRect& o) {
      return Crowded(words, o, clear);
    });
    if (crowded == placed.end()) return;
    // Aside to the side it already leans to.
    const bool left = words.x + words.w / 2 < crowded->x + crowded->w / 2;
    const float aside =
        left ? crowded->x - clear - (words.x + words.w) : crowded->x + crowded->w + clear - words.x;
    const bool onScreen =
        words.x + aside >= screen.x && words.x + words.w + aside <= screen.x + screen.w;
    if (std::abs(aside) <= kNameNudge * unit && onScreen) {
      name.setAnchoredPosition(name.anchoredPosition() + eng::Vec2{aside / unit, 0});
    } else {
      name.setAnchoredPosition(name.anchoredPosition() - eng::Vec2{0, kNameSize.y});
    }
  }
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
  eng::Text& name = SceneUi::Inked(
      SceneUi::Label("name", face.transform(), {{0.5f, 0}, {0, -kNameGap}, kNameSize}, info.label,
                     14, eng::TextAnchor::MiddleCenter, kNameInk));
  auto& handle = face.gameObject().AddComponent<LayoutHandle>();
  handle.control = info.id;
  handle.editor = &editor;
  return {&eng::RectTransform::Of(face.gameObject()),
          &face.gameObject().AddComponent<eng::CanvasGroup>(),
          &eng::RectTransform::Of(name.gameObject())};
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
  editor.chosen = &SceneUi::Label("chosen", t, {{0.5f, 0.5f}, {-94, 24}, kReadout}, "", 14,
                                  eng::TextAnchor::MiddleCenter, kNameInk);
  OptionsWidgets::Step("btn_size_up", t, {-20, 24}, "+", [self] {
    if (LayoutEditor* e = self.get()) e->Grow(LayoutEditor::kScaleStep);
  });
  OptionsWidgets::Step("btn_opacity_down", t, {20, 24}, "-", [self] {
    if (LayoutEditor* e = self.get()) e->Fade(-LayoutEditor::kOpacityStep);
  });
  editor.opacity = &SceneUi::Label("opacity", t, {{0.5f, 0.5f}, {94, 24}, kReadout}, "", 14,
                                   eng::TextAnchor::MiddleCenter, kNameInk);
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
  HpBar(root.transform());
  eng::Image& ring = SceneUi::Picture("ring", root.transform(), {{0, 0}, {}, {100, 100}},
                                      "Sprites/UI/select_ring");
  ring.setRaycastTarget(false);
  editor.ring = &eng::RectTransform::Of(ring.gameObject());
  Toolbar(root.transform(), editor);
  // The controls come last: over the toolbar, so one dropped under it can still be taken.
  for (const HudControlInfo& info : HudControls::All())
    editor.previews.push_back(ControlPreview(root.transform(), info, editor));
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
// starts from its own place and settles clear of the names placed before it.
void LayoutEditor::KeepNamesApart() {
  const eng::ViewRect screen = eng::RectTransform::Of(gameObject()).GetWorldRect();
  std::vector<eng::ViewRect> placed;
  for (const HudControlInfo& info : HudControls::All()) {
    const Preview& preview = previews[HudControls::Index(info.id)];
    if (!preview.name || !preview.rect) continue;
    PlaceNameOf(info.id, *preview.name);
    SettleName(*preview.name, placed, screen);
    placed.push_back(WordsOf(*preview.name));
  }
}

// From where the control shows now (a carried one is not in the layout yet). A name beside its
// control goes to the other side when it would lie over another control and that side is clear.
void LayoutEditor::PlaceNameOf(HudControl control, eng::RectTransform& name) {
  const Preview& own = previews[HudControls::Index(control)];
  const eng::Vec2 centre = own.rect->anchoredPosition();
  const eng::Vec2 half = layout_.Half(control);
  const float scale = layout_.item(control).scale;
  const NameSide side = SideFor(centre, half, scale);
  PlaceName(name, side);
  if (side == NameSide::Below) return;
  const auto overControl = [&] {
    const eng::ViewRect words = WordsOf(name);
    return std::any_of(previews.begin(), previews.end(), [&](const Preview& other) {
      return other.rect && other.rect != own.rect && Crowded(words, other.rect->GetWorldRect(), 0);
    });
  };
  const NameSide across = side == NameSide::Left ? NameSide::Right : NameSide::Left;
  if (!overControl() || !RoomFor(across, centre, half, scale)) return;
  PlaceName(name, across);
  if (overControl()) PlaceName(name, side);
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
    chosen->setText(std::string(chosenInfo.label) + " " + Percent(layout_.item(selected_).scale));
  if (opacity) opacity->setText("Opacity " + Percent(layout_.opacity()));
}

}  // namespace wf
