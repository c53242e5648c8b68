/*
 * Builds the gallery's widget page from fixed coordinates. Make hands Build over as the page's ui
 * callback, and Build runs one builder per group of widgets, all under the same parent. The groups
 * share no state and know nothing of each other, so moving one means checking its numbers against
 * its neighbours by hand. Pictures, boxes and labels come from GalleryLayout's helpers; components
 * such as Button, Toggle and Slider are added to those boxes and wired up on the spot.
 */
#include "game/scenes/gallery/WidgetPage.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Outline.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/VirtualJoystick.h"
#include "game/scenes/gallery/GalleryLayout.h"
#include "game/scenes/gallery/TestModeLabel.h"

namespace wf {
namespace {

using L = GalleryLayout;

constexpr int kHeadingSize = 11;
constexpr int kNoteSize = 10;
const char* const kUi = "Sprites/UI/";

std::string Ui(const std::string& name) {
  return kUi + name;
}

// The art's own layouts (tools/artgen/README.md): fills sit inside their frames at an offset.
const WidgetPage::BarArt& HeroBar(bool hp) {
  // The fill is the frame less its 6 unit border on both sides: 312 - 2 * 6 = 300 wide and 36 - 2
  // * 6 = 24 high. A new frame size needs a new fill size.
  static const WidgetPage::BarArt hpBar{
      "Sprites/UI/bar_frame", {312, 36}, "Sprites/UI/bar_hp", {6, 6}, {300, 24}};
  static const WidgetPage::BarArt mpBar{
      "Sprites/UI/bar_frame", {312, 36}, "Sprites/UI/bar_mp", {6, 6}, {300, 24}};
  return hp ? hpBar : mpBar;
}
// The same rule with a border of 10: 520 - 20 = 500 and 44 - 20 = 24.
const WidgetPage::BarArt kBossBar{
    "Sprites/UI/boss_bar_frame", {520, 44}, "Sprites/UI/boss_bar_fill", {10, 10}, {500, 24}};

// Brings the 312 x 36 frame to about 225 x 26, which fits the 30 unit row step and the 244 units
// between the two columns in Bars.
constexpr float kBarScale = 0.72f;
constexpr float kBossBarScale = 0.8f;
constexpr float kCooldown = 0.35f;  // the share of the cooldown still to run
constexpr int kTopOrigin = 2;       // radial fills start at the top
// The slider's heading spells this number out as text, so the two have to change together.
constexpr float kSliderValue = 0.6f;

}  // namespace

GalleryPage WidgetPage::Make() {
  GalleryPage p;
  p.title = "widgets";
  p.hint = "engine/ui with the game's UI art";
  p.ui = Build;
  return p;
}

// The page adds nothing to the cells, hence the unnamed parameter.
void WidgetPage::Build(eng::Transform& ui, std::vector<eng::ViewRect>& /*cells*/) {
  Bars(ui);
  BossBar(ui);
  Skills(ui);
  Joystick(ui);
  Potions(ui);
  Buttons(ui);
  Switches(ui);
  Lettering(ui);
  Grades(ui);
}

// The text also goes into the object's name, so two headings can be told apart in the hierarchy.
void WidgetPage::Heading(eng::Transform& ui, const eng::ViewRect& rect, const std::string& text) {
  L::Label("heading " + text, ui, rect, text, kHeadingSize, eng::TextAnchor::LowerLeft,
           L::kFadedInk);
}

void WidgetPage::Bar(eng::Transform& ui, const std::string& name, eng::Vec2 at, float scale,
                     const BarArt& art, float amount) {
  // The box keeps the art's own size and only its scale changes, so frame and fill can be placed
  // in the art's coordinates and shrink together.
  eng::GameObject& bar = L::Box(name, ui, {at.x, at.y, art.frameSize.x, art.frameSize.y});
  bar.transform().setLocalScale({scale, scale, 1});
  L::Picture("frame", bar.transform(), {0, 0, art.frameSize.x, art.frameSize.y}, art.frame);
  eng::Image& fill =
      L::Picture("fill", bar.transform(),
                 {art.fillOffset.x, art.fillOffset.y, art.fillSize.x, art.fillSize.y}, art.fill);
  // The fill picture keeps its full rectangle; the amount decides how much of its width is drawn.
  // An amount of 0.25 on the 300 wide HP fill shows 75 units of it before scaling.
  fill.setFillMethod(eng::FillMethod::Horizontal);
  fill.SetFillAmount(amount);
}

void WidgetPage::Bars(eng::Transform& ui) {
  const float top = GalleryPage::kTitleBand + 6;
  const float fills[] = {0.25f, 0.6f, 1.0f};
  const float columns[] = {56, 300};
  Heading(ui, {columns[0], top, 200, 14}, "HP  bar_frame + bar_hp");
  Heading(ui, {columns[1], top, 200, 14}, "MP  bar_frame + bar_mp");
  for (int i = 0; i < 3; ++i) {
    const float y = top + 18 + i * 30;
    // Adding 0.5 before the cast rounds to the nearest whole percent, so a product a hair under a
    // whole number is not cut down by one: 0.6 gives "60 %".
    const std::string percent = std::to_string(static_cast<int>(fills[i] * 100 + 0.5f)) + " %";
    // One label serves both bars of its row. It spans x 10 to 52 and so ends just before the HP
    // column at 56.
    L::Label("percent", ui, {10, y, 42, 26}, percent, kNoteSize, eng::TextAnchor::MiddleRight);
    Bar(ui, "hp " + percent, {columns[0], y}, kBarScale, HeroBar(true), fills[i]);
    Bar(ui, "mp " + percent, {columns[1], y}, kBarScale, HeroBar(false), fills[i]);
  }
}

void WidgetPage::BossBar(eng::Transform& ui) {
  // A fixed height, unlike the tops of Bars and Skills, which follow kTitleBand; a taller title
  // band moves those two down towards this row.
  const float top = 142;
  Heading(ui, {84, top, 300, 14}, "boss bar 60 %  with portrait_2001");
  Bar(ui, "boss bar", {56, top + 24}, kBossBarScale, kBossBar, 0.6f);
  // The portrait spans x 12 to 76 while the bar's box is placed at 56, so the two are meant to
  // meet; the portrait is created after the bar.
  L::Picture("portrait", ui, {12, top + 10, 64, 64}, Ui("portrait_2001"));
  L::Label("boss name", ui, {84, top + 60, 200, 16}, "<b>Iron Ox</b>", 12,
           eng::TextAnchor::UpperLeft);
}

void WidgetPage::Skills(eng::Transform& ui) {
  const float top = GalleryPage::kTitleBand + 6;
  const float left = 560;
  Heading(ui, {left, top, 160, 14}, "skills  cooldown 35 %");
  const char* icons[] = {"skill_2001", "skill_2002", "skill_2003", "skill_empty"};
  for (int i = 0; i < 4; ++i) {
    const float x = left + i * 40;
    // The 32 unit icon sits 3 units inside its 38 unit frame on each side (3 + 32 + 3), and frames
    // 40 apart leave a gap of 2.
    const eng::ViewRect icon{x + 3, top + 21, 32, 32};
    L::Picture(icons[i], ui, icon, Ui(icons[i]));
    // Only the first icon carries the cooldown mask, in the icon's own rectangle and created
    // between icon and frame.
    if (i == 0) {
      eng::Image& mask = L::Picture("cooldown", ui, icon, Ui("cooldown_mask"));
      mask.setFillMethod(eng::FillMethod::Radial360);
      mask.setFillOrigin(kTopOrigin);
      mask.SetFillAmount(kCooldown);
    }
    L::Picture("frame", ui, {x, top + 18, 38, 38}, Ui("btn_skill"));
  }
  // The same at the size of the play screen's skill buttons.
  const eng::ViewRect big{left + 14, top + 70, 72, 72};
  // Icon and mask share one rectangle again; the 84 unit frame starts 6 units further out, which
  // leaves 6 on each side of the 72 unit icon.
  L::Picture("skill big", ui, big, Ui("skill_2002"));
  eng::Image& mask = L::Picture("cooldown big", ui, big, Ui("cooldown_mask"));
  mask.setFillMethod(eng::FillMethod::Radial360);
  mask.setFillOrigin(kTopOrigin);
  mask.SetFillAmount(kCooldown);
  L::Picture("frame big", ui, {left + 8, top + 64, 84, 84}, Ui("btn_skill"));
  // The caption repeats kTopOrigin and kCooldown as plain text and has to follow them when they
  // change.
  L::Label("0.35", ui, {left + 100, top + 92, 60, 24}, "origin 2\namount 0.35", kNoteSize,
           eng::TextAnchor::MiddleLeft);
}

void WidgetPage::Joystick(eng::Transform& ui) {
  Heading(ui, {730, GalleryPage::kTitleBand + 6, 120, 14}, "VirtualJoystick");
  eng::VirtualJoystick& stick = eng::VirtualJoystick::Create(ui, "joystick");
  stick.setAnchor(eng::VirtualJoystick::Anchor::TopLeft);
  // The height is negative because this offset counts upwards from the top-left anchor, while the
  // page's rectangles count downwards. Half the stick's size is added to the distance below the
  // title band.
  stick.setAnchorOffset(
      {785, -(GalleryPage::kTitleBand + 24 + eng::VirtualJoystick::kDefaultSize / 2)});
}

void WidgetPage::Potions(eng::Transform& ui) {
  const eng::ViewRect panel{12, 250, 256, 192};
  Heading(ui, {panel.x + 4, panel.y - 16, 250, 14}, "panel with slots  potions 3001 .. 3006");
  eng::Image& parchment = L::Picture("panel", ui, panel, Ui("panel"));
  eng::Transform& inside = parchment.transform();
  const float slot = 58;
  // Three slots leave 256 - 3 * 58 = 82 units, split into four equal gaps of 20.5: one before each
  // slot and one after the last. The columns start at 20.5, 99 and 177.5.
  const float gapX = (panel.w - 3 * slot) / 4;
  for (int i = 0; i < 6; ++i) {
    const int column = i % 3;
    const int row = i / 3;
    // Relative to the parchment, not the page. The rows start at 22 and 22 + 84 = 106; the 26
    // units between them hold the id label, and the last label ends at 179, inside the panel's
    // 192.
    const eng::ViewRect at{gapX + column * (slot + gapX), 22 + row * (slot + 26), slot, slot};
    // The id is both the caption and the sprite's file name, so the six pictures must be numbered
    // without a gap.
    const std::string id = std::to_string(3001 + i);
    // The first slot shows the chosen look.
    L::Picture("slot " + id, inside, at, Ui(i == 0 ? "slot_on" : "slot"));
    // A 40 unit potion in a 58 unit slot leaves 9 on each side.
    L::Picture("potion " + id, inside, {at.x + 9, at.y + 9, 40, 40}, "Sprites/Items/" + id);
    L::Label("id " + id, inside, {at.x, at.y + slot + 1, slot, 14}, id, kNoteSize);
  }
}

void WidgetPage::Buttons(eng::Transform& ui) {
  const float top = 250;
  const float left = 290;
  Heading(ui, {left, top - 16, 220, 14}, "Button  btn_attack, disabled");
  for (int i = 0; i < 2; ++i) {
    eng::GameObject& o =
        L::Box(i == 0 ? "btn_attack" : "btn_attack disabled", ui, {left + i * 110, top, 102, 72});
    o.AddComponent<eng::Image>(Ui("btn_attack"));
    auto& button = o.AddComponent<eng::Button>();
    // Both buttons get the same listener; the second differs only in its interactable flag, which
    // shows the disabled look on otherwise equal wiring.
    button.onClick.AddListener([] {
      eng::log::Event("gallery.click", {{"widget", "btn_attack"}});
    });
    if (i == 1) button.setInteractable(false);
  }
}

void WidgetPage::Switches(eng::Transform& ui) {
  const float top = 348;
  const float left = 290;
  Heading(ui, {left, top - 16, 100, 14}, "Toggle");
  for (int i = 0; i < 2; ++i) {
    const bool on = i == 0;
    const float x = left + i * 56;
    eng::GameObject& box = L::Box(on ? "toggle on" : "toggle off", ui, {x, top, 32, 32});
    box.AddComponent<eng::Image>(Ui("slot"));
    auto& toggle = box.AddComponent<eng::Toggle>();
    eng::Image& check = L::Picture("check", box.transform(), {4, 4, 24, 24}, Ui("star"));
    toggle.setGraphic(&check);
    // The check is tied to the toggle first, so the state set here has a graphic to act on. The
    // quiet setter is used because this is set-up and not a player's change.
    toggle.SetIsOnWithoutNotify(on);
    L::Label("state", ui, {x + 34, top, 24, 32}, on ? "on" : "off", kNoteSize,
             eng::TextAnchor::MiddleLeft);
  }

  // The second toggle's caption ends at 290 + 56 + 34 + 24 = 404, and the track starts at 406.
  // Being 14 high and 9 down, it is centred on the 32 unit toggles.
  const eng::ViewRect track{left + 116, top + 9, 150, 14};
  Heading(ui, {track.x, top - 16, 150, 14}, "Slider  0.6");
  eng::GameObject& o = L::Box("slider", ui, track);
  eng::Image& back = o.AddComponent<eng::Image>();
  back.SetColor({0.16f, 0.11f, 0.08f, 1});
  auto& slider = o.AddComponent<eng::Slider>();
  slider.setTargetGraphic(&back);
  eng::GameObject& fillArea = eng::GameObject::Create("fill area", &o.transform());
  // Insets the fill by 2 on each side, so a rim of the dark track stays visible round it.
  eng::RectTransform::Of(fillArea).Stretch(2, 2, 2, 2);
  eng::GameObject& fill = eng::GameObject::Create("fill", &fillArea.transform());
  eng::RectTransform::Of(fill).Stretch();
  // The fill takes no pointer hits, so a press on the filled part is left to the track behind it.
  fill.AddComponent<eng::Image>(Ui("bar_mp")).setRaycastTarget(false);
  eng::GameObject& handleArea = eng::GameObject::Create("handle area", &o.transform());
  eng::RectTransform::Of(handleArea).Stretch();
  eng::GameObject& handle = eng::GameObject::Create("handle", &handleArea.transform());
  eng::RectTransform& handleRect = eng::RectTransform::Of(handle);
  handleRect.Stretch();
  // Set after Stretch, so that this has the last word on the handle's size.
  handleRect.setSizeDelta({26, 12});
  handle.AddComponent<eng::Image>(Ui("joystick_thumb"));
  slider.setFillRect(&eng::RectTransform::Of(fill));
  slider.setHandleRect(&handleRect);
  // The value comes last, once fill and handle are both tied to the slider, so that both take up
  // 0.6.
  slider.SetValueWithoutNotify(kSliderValue);
}

void WidgetPage::Lettering(eng::Transform& ui) {
  const eng::ViewRect rect{290, 412, 290, 56};
  Heading(ui, {rect.x, rect.y - 14, 250, 14}, "Text  markup + Outline");
  // Size 18 and white hold wherever no tag overrides them: "big" is white at 26, "gold" is
  // coloured at 18.
  eng::Text& text =
      L::Label("markup", ui, rect,
               "<color=#FFD54A>gold</color> <color=red>red</color> <color=#7FD0FF>sky</color> "
               "<size=26>big</size> <size=12>small</size> <b>bold</b> <i>italic</i>",
               18, eng::TextAnchor::MiddleLeft, eng::Color::White());
  auto& outline = text.gameObject().AddComponent<eng::Outline>();
  outline.setEffectColor({0.1f, 0.06f, 0.04f, 1});
  outline.setEffectDistance({1.2f, -1.2f});

  const eng::ViewRect label{640, 420, 180, 34};
  Heading(ui, {label.x, label.y - 14, 200, 14}, "GuiLabel::Draw  test mode");
  eng::GameObject& o = eng::GameObject::Create("test mode label", &ui);
  // The rectangle goes to the component and not to the object, because LateUpdate passes it
  // straight to GuiLabel::Draw; the object is there to carry the component.
  o.AddComponent<TestModeLabel>().setRect(label);
}

void WidgetPage::Grades(eng::Transform& ui) {
  const float left = 600;
  const float top = 250;
  Heading(ui, {left, top - 16, 200, 14}, "grades  S A B C D");
  const char* grades[] = {"S", "A", "B", "C", "D"};
  // Letters 46 wide at a step of 48 leave 2 between them; the last one ends at 600 + 4 * 48 + 46 =
  // 838.
  for (int i = 0; i < 5; ++i) {
    L::Picture(std::string("grade ") + grades[i], ui, {left + i * 48, top, 46, 46},
               Ui(std::string("grade_") + grades[i]));
  }
  Heading(ui, {left, top + 64, 200, 14}, "go arrows");
  L::Picture("arrow left", ui, {left, top + 80, 80, 55}, Ui("arrow_left"));
  L::Picture("arrow right", ui, {left + 96, top + 80, 80, 55}, Ui("arrow_right"));
}

}  // namespace wf
