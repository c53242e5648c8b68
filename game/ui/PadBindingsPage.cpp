/*
 * Lets the player give an action a new pad button. Build creates the page hidden, Open shows it,
 * and pressing a row calls Listen, which asks Gamepads for the next button; the answer arrives in
 * Bind, which saves it and redraws through Refresh. The shared state is waiting_: it holds the
 * chosen action while a button is awaited and is empty otherwise, so each path that ends the wait
 * has to clear it.
 */
#include "game/ui/PadBindingsPage.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/input/Gamepads.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/common/PlayerOptions.h"
#include "game/ui/OptionsWidgets.h"
#include "game/ui/SceneUi.h"

namespace wf {
namespace {

constexpr eng::Vec2 kPanel{640, 430};
constexpr eng::Vec2 kButton{110, 38};
constexpr float kColumnX[2] = {-150, 150};  // the two columns' centres
constexpr float kTopRow = 104;
constexpr float kRowStep = 46;

// Five rows to a column: index 7 lands in the right column, third row, at x = 150 and y = 104 - 2
// * 46 = 12. With two columns there is room for ten actions; an eleventh would read past kColumnX.
void ActionRow(eng::Transform& panel, PadBindingsPage& page, const PadActions::Info& info,
               int index) {
  const float x = kColumnX[index / 5];
  const float y = kTopRow - kRowStep * static_cast<float>(index % 5);
  SceneUi::Label(std::string(info.key) + "_label", panel, {{0.5f, 0.5f}, {x - 65, y}, {150, 30}},
                 info.label, 18, eng::TextAnchor::MiddleLeft, OptionsWidgets::kInk);
  // The callback holds a Ref and asks it at each press, so a press that comes after the page is
  // destroyed does nothing.
  eng::Ref<PadBindingsPage> self(&page);
  const PadActions::Action action = info.action;
  eng::Button& button =
      OptionsWidgets::Action(std::string("bind_") + info.key, panel,
                             {{0.5f, 0.5f}, {x + 75, y}, kButton}, "", [self, action] {
                               if (PadBindingsPage* p = self.get()) p->Listen(action);
                             });
  eng::Text& text = SceneUi::Label("button", button.transform(), {{0.5f, 0.5f}, {0, 1}, kButton},
                                   "", 17, eng::TextAnchor::MiddleCenter, OptionsWidgets::kInk);
  text.setBold(true);
  // Stored by the row's index but read in Refresh by the action's enum value, so PadActions::All()
  // has to list the actions in enum order.
  page.buttonTexts[static_cast<size_t>(index)] = &text;
}

}  // namespace

PadBindingsPage& PadBindingsPage::Build(eng::Transform& parent) {
  eng::GameObject& layer = SceneUi::Layer(kName, parent);
  eng::Transform& panel = SceneUi::Dialog(layer, kPanel, "Gamepad buttons");
  auto& page = layer.AddComponent<PadBindingsPage>();
  page.title = &OptionsWidgets::Note("pad", panel, {{0.5f, 0.5f}, {0, 150}, {560, 24}}, "");
  const auto& actions = PadActions::All();
  for (size_t i = 0; i < actions.size(); ++i)
    ActionRow(panel, page, actions[i], static_cast<int>(i));
  page.status = &OptionsWidgets::Note("status", panel, {{0.5f, 0.5f}, {0, -136}, {560, 24}}, "");
  eng::Ref<PadBindingsPage> self(&page);
  OptionsWidgets::Action("btn_defaults", panel, {{0.5f, 0.5f}, {-90, -178}, {160, 44}}, "Defaults",
                         [self] {
                           if (PadBindingsPage* p = self.get()) p->Defaults();
                         });
  OptionsWidgets::Action("btn_back", panel, {{0.5f, 0.5f}, {90, -178}, {160, 44}}, "Back", [self] {
    if (PadBindingsPage* p = self.get()) p->Close();
  });
  layer.SetActive(false);
  return page;
}

void PadBindingsPage::Awake() {
  // The name passed in is ignored, since Refresh asks for the current pad itself.
  padAdded_ = eng::Gamepads::onAdded().Subscribe([this](const std::string&) { Refresh(); });
  padRemoved_ = eng::Gamepads::onRemoved().Subscribe([this](const std::string&) { Refresh(); });
}

void PadBindingsPage::OnDestroy() {
  // Cancels only a capture this page is waiting for.
  if (waiting_) eng::Gamepads::CancelCapture();
}

void PadBindingsPage::Open() {
  // Saved choices have to be loaded before Refresh reads the pad's buttons.
  PlayerOptions::EnsureLoaded();
  waiting_.reset();
  gameObject().SetActive(true);
  transform().SetAsLastSibling();
  if (status) status->setText("Choose an action, then press its new button on the pad.");
  Refresh();
}

void PadBindingsPage::Close() {
  // The cancel comes before the reset, because waiting_ tells whether there is a capture to
  // cancel.
  if (waiting_) eng::Gamepads::CancelCapture();
  waiting_.reset();
  gameObject().SetActive(false);
}

void PadBindingsPage::Listen(PadActions::Action action) {
  const std::string& pad = eng::Gamepads::currentName();
  if (pad.empty()) {
    if (status) status->setText("Plug in a gamepad first.");
    return;
  }
  // Choosing another action during a wait replaces this one. Bind reads waiting_ when the button
  // arrives, so the last action chosen gets it.
  waiting_ = action;
  eng::Ref<PadBindingsPage> self(this);
  eng::Gamepads::CaptureNextButton([self](const std::string& name, eng::Gamepads::Button button) {
    if (PadBindingsPage* page = self.get()) page->Bind(name, button);
  });
  if (status) {
    status->setText(std::string("Press the pad's button for ") + PadActions::InfoOf(action).label +
                    "...");
  }
  Refresh();
}

void PadBindingsPage::Bind(const std::string& pad, eng::Gamepads::Button button) {
  // A button that arrives after the wait has ended, for example once the page is closed, is
  // dropped.
  if (!waiting_) return;
  // The pad's name comes with the captured button, so the choice is saved for the pad that was
  // pressed. The whole set is read, changed and saved, as one binding can move another action's
  // button.
  PadActions::Buttons buttons = PlayerOptions::PadButtons(pad);
  PadActions::Bind(buttons, *waiting_, button);
  PlayerOptions::SavePadButtons(pad, buttons);
  if (status) {
    status->setText(std::string(PadActions::InfoOf(*waiting_).label) + " is now " +
                    eng::Gamepads::ButtonName(button) + ".");
  }
  // Cleared only after the status text has used it, and before Refresh, which would otherwise
  // still show "..." for this action.
  waiting_.reset();
  Refresh();
}

void PadBindingsPage::Defaults() {
  const std::string& pad = eng::Gamepads::currentName();
  if (pad.empty()) return;
  PlayerOptions::SavePadButtons(pad, PadActions::Defaults());
  if (status) status->setText("The pad's own buttons are back.");
  Refresh();
}

void PadBindingsPage::Refresh() {
  const std::string& pad = eng::Gamepads::currentName();
  if (title) title->setText(pad.empty() ? "No gamepad plugged in" : pad);
  // Also asked with an empty name when no pad is plugged in, so the rows are filled in that case
  // too.
  const PadActions::Buttons buttons = PlayerOptions::PadButtons(pad);
  for (const PadActions::Info& info : PadActions::All()) {
    const size_t i = static_cast<size_t>(info.action);
    if (!buttonTexts[i]) continue;
    const bool listening = waiting_ && *waiting_ == info.action;
    buttonTexts[i]->setText(listening ? "..." : eng::Gamepads::ButtonName(buttons[i]));
  }
}

}  // namespace wf
