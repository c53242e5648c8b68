/*
 * Builds the settings dialog, hidden at first, with sliders in the left column and difficulty and
 * controls in the right. Build also creates the touch layout editor and the gamepad page beside
 * it, which two of its buttons open. Controls write their choices to PlayerOptions at once, and
 * Refresh brings them back in line with the stored values when the options change, a gamepad comes
 * or goes, or the screen opens.
 */
#include "game/ui/SettingsScreen.h"

#include <cctype>
#include <functional>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/input/Gamepads.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "game/common/Difficulty.h"
#include "game/common/PlayerOptions.h"
#include "game/ui/LayoutEditor.h"
#include "game/ui/OptionsWidgets.h"
#include "game/ui/PadBindingsPage.h"
#include "game/ui/SceneUi.h"
#include "game/ui/SettingSlider.h"

namespace wf {
namespace {

using Setting = PlayerOptions::Setting;

constexpr eng::Vec2 kPanel{780, 440};
// Measured from the panel's centre: half of 780 is 390, so the rows start 20 inside the left edge.
constexpr float kLeft = -370;  // the left column's rows start here
constexpr float kRight = 210;  // the right column's centre
constexpr float kTopRow = 118;
constexpr float kRowStep = 40;
constexpr eng::Vec2 kWide{230, 46};
constexpr eng::Vec2 kTab{84, 44};

// Wraps a method call for a button; the Ref makes a press do nothing once the screen is gone.
template <class Screen, class Method>
std::function<void()> On(eng::Ref<Screen> screen, Method method) {
  return [screen, method] {
    if (Screen* s = screen.get()) (s->*method)();
  };
}

void Heading(eng::Transform& panel, const std::string& name, eng::Vec2 at,
             const std::string& text) {
  eng::Text& heading = SceneUi::Label(name, panel, {{0.5f, 0.5f}, at, {300, 30}}, text, 21,
                                      eng::TextAnchor::MiddleCenter, OptionsWidgets::kInk);
  heading.setBold(true);
}

void FeelColumn(eng::Transform& panel, SettingsScreen& screen) {
  Heading(panel, "feel_heading", {kLeft + 200, kTopRow + 36}, "Game feel");
  // y is the running height of the next row: the first four sliders stand at 118, 78, 38 and -2,
  // the button at -44, and the last two sliders at -90 and -130.
  float y = kTopRow;
  for (Setting s : {Setting::Shake, Setting::Flash, Setting::ZoomPunch, Setting::SlowMotion}) {
    screen.sliders.emplace_back(&OptionsWidgets::SliderRow(panel, s, {kLeft, y}));
    y -= kRowStep;
  }
  // The button changes the options and touches no slider; showing the new values is left to the
  // Refresh subscribed in Awake.
  OptionsWidgets::Action("btn_reduced", panel, {{0.5f, 0.5f}, {kLeft + 200, y - 2}, {250, 40}},
                         "Reduced motion", [] { PlayerOptions::SetReducedMotion(); });
  y -= kRowStep + 8;
  for (Setting s : {Setting::HitStop, Setting::TextSize}) {
    screen.sliders.emplace_back(&OptionsWidgets::SliderRow(panel, s, {kLeft, y}));
    y -= kRowStep;
  }
}

void DifficultyChoice(eng::Transform& panel, SettingsScreen& screen, bool inLevel) {
  Heading(panel, "difficulty_heading", {kRight, kTopRow + 36}, "Difficulty");
  auto& group = panel.gameObject().AddComponent<eng::ToggleGroup>();
  for (int id = Difficulty::kEasy; id <= Difficulty::kHard; ++id) {
    const Difficulty::Row& row = Difficulty::RowOf(id);
    // Tabs spread from kNormal in steps of 84 + 6 = 90: an id one lower stands at 120, kNormal at
    // 210 and one higher at 300.
    const float x = kRight + static_cast<float>(id - Difficulty::kNormal) * (kTab.x + 6);
    std::string name = "btn_" + row.name;
    // The object name is lower case, so a row named "Easy" gives "btn_easy". The cast to unsigned
    // char is needed because tolower is undefined for negative characters.
    for (char& c : name) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    eng::Toggle& tab = OptionsWidgets::Choice(name, panel, {{0.5f, 0.5f}, {x, kTopRow - 4}, kTab},
                                              row.name, group);
    tab.onValueChanged.AddListener(screen, [id](bool on) {
      // A tab that is switched off must not store its id, or it could overwrite the choice just
      // made.
      if (on) PlayerOptions::Set(Setting::Difficulty, id);
    });
    // The id is the index, which Refresh relies on when it compares each index with the stored
    // difficulty.
    screen.difficulty[static_cast<size_t>(id)] = &tab;
  }
  OptionsWidgets::Note("difficulty_note", panel, {{0.5f, 0.5f}, {kRight, kTopRow - 42}, {300, 24}},
                       inLevel ? "A change counts from the next level."
                               : "Easy and Hard change blows, health and time.");
}

void Controls(eng::Transform& panel, SettingsScreen& screen) {
  // The editor and the gamepad page do not exist yet when this runs, as Build creates them
  // afterwards. The handlers therefore look them up through the screen at the press.
  eng::Ref<SettingsScreen> self(&screen);
  Heading(panel, "controls_heading", {kRight, 10}, "Controls");
  OptionsWidgets::Action("btn_layout", panel, {{0.5f, 0.5f}, {kRight, -28}, kWide}, "Touch layout",
                         [self] {
                           SettingsScreen* s = self.get();
                           if (s && s->editor) s->editor->Open();
                         });
  // Left empty here; Refresh fills in the gamepad's name.
  screen.padName =
      &OptionsWidgets::Note("pad_name", panel, {{0.5f, 0.5f}, {kRight, -70}, {300, 24}}, "");
  OptionsWidgets::Action("btn_pad", panel, {{0.5f, 0.5f}, {kRight, -106}, kWide}, "Gamepad buttons",
                         [self] {
                           SettingsScreen* s = self.get();
                           if (s && s->pads) s->pads->Open();
                         });
  OptionsWidgets::Action("btn_done", panel, {{0.5f, 0.5f}, {kRight, -168}, {170, 48}}, "Done",
                         On(self, &SettingsScreen::Close));
}

}  // namespace

SettingsScreen& SettingsScreen::Build(eng::Transform& parent, bool inLevel) {
  eng::GameObject& layer = SceneUi::Layer(kName, parent);
  eng::Transform& panel = SceneUi::Dialog(layer, kPanel, "Settings");
  auto& screen = layer.AddComponent<SettingsScreen>();
  FeelColumn(panel, screen);
  DifficultyChoice(panel, screen, inLevel);
  Controls(panel, screen);
  // Both pages are children of parent, not of this layer, so hiding the settings screen does not
  // hide them.
  screen.editor = &LayoutEditor::Build(parent);
  screen.pads = &PadBindingsPage::Build(parent);
  layer.SetActive(false);
  return screen;
}

void SettingsScreen::Awake() {
  // These callbacks capture a bare this, so the subscriptions must not outlast the screen; their
  // handles are kept in members. They can also run while the screen is hidden, which just updates
  // its widgets early.
  changed_ = PlayerOptions::changed().Subscribe([this] { Refresh(); });
  padAdded_ = eng::Gamepads::onAdded().Subscribe([this](const std::string&) { Refresh(); });
  padRemoved_ = eng::Gamepads::onRemoved().Subscribe([this](const std::string&) { Refresh(); });
}

void SettingsScreen::Open() {
  // The options must be loaded before Refresh reads them. Moving the layer to the last sibling
  // draws it over the other screens of the same parent.
  PlayerOptions::EnsureLoaded();
  gameObject().SetActive(true);
  transform().SetAsLastSibling();
  Refresh();
}

// Hiding is enough, as there is no pending change to save or undo.
void SettingsScreen::Close() {
  gameObject().SetActive(false);
}

void SettingsScreen::Refresh() {
  for (const eng::Ref<SettingSlider>& slider : sliders) {
    if (slider) slider->Refresh();
  }
  const int chosen = PlayerOptions::Get(Setting::Difficulty);
  for (size_t id = 0; id < difficulty.size(); ++id) {
    // Switching tabs silently matters here: a notification would store the difficulty again from
    // inside the refresh that reports it.
    if (difficulty[id]) difficulty[id]->SetIsOnWithoutNotify(static_cast<int>(id) == chosen);
  }
  if (padName) {
    const std::string& pad = eng::Gamepads::currentName();
    padName->setText(pad.empty() ? "No gamepad plugged in." : "Gamepad: " + pad);
  }
}

}  // namespace wf
