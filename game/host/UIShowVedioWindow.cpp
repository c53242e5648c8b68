/*
 * Runs the revive offer as a small state machine driven by button clicks, delayed calls by name
 * and the host's two answers. OnOkClick starts a request, and OnCount ticks until
 * LoadVedioSeccessFromJava reports the video ready or the count reaches 1. After a ready video,
 * ReliveFromJava or the ready timeout decides between the revive button and the retry pair.
 * isClick blocks a second request while one is open, and isLoadVedioSeccess stops the count.
 */
#include "game/host/UIShowVedioWindow.h"

#include "engine/core/GameObject.h"
#include "engine/core/Guard.h"
#include "engine/core/Log.h"
#include "engine/core/Scenes.h"
#include "engine/core/SeamRef.h"
#include "engine/ui/Text.h"
#include "game/common/GameSetting.h"
#include "game/host/MessageToJava.h"
#include "game/host/ReviveLevel.h"

namespace wf {
namespace {

constexpr const char* kOnCount = "OnCount";
constexpr const char* kOnMoniJava = "OnMoniJava";
constexpr const char* kOnReadyTimeout = "OnReadyTimeout";
constexpr const char* kTrue = "true";
constexpr const char* kFalse = "false";
constexpr float kStepSeconds = 1;
constexpr float kSimulatedVideoSeconds = 3;
constexpr int kSimulatedReadyAt = 2;  // the count at which test mode reports the video ready
constexpr int kFailedAt = 1;          // the count at which the countdown gives up

// Indexes into btns; the slots run from 0 to kButtons - 1, so a new one needs kButtons raised too.
enum Slot { kAccept = 0, kDecline = 1, kRevive = 2, kMenu = 3, kRetry = 4, kDeclineRetry = 5 };

void LogStep(const char* step) {
  eng::log::Event(std::string("revive ") + step);
}

}  // namespace

void UIShowVedioWindow::Awake() {
  instance_ = this;
  // Invoke and the host's SendMessage find methods by name, so these registrations must match the
  // names they use.
  RegisterMethod(kOnCount, [this] { OnCount(); });
  RegisterMethod(kOnMoniJava, [this] { OnMoniJava(); });
  RegisterMethod(kOnReadyTimeout, [this] { OnReadyTimeout(); });
  RegisterMethod("LoadVedioSeccessFromJava",
                 [this](const std::string& key) { LoadVedioSeccessFromJava(key); });
  RegisterMethod("ReliveFromJava", [this](const std::string& key) { ReliveFromJava(key); });
  RegisterMethod("OnOkClick", [this] { OnOkClick(); });
  RegisterMethod("OnNoClick", [this] { OnNoClick(); });
  for (int slot = 0; slot < kButtons; ++slot) ShowButton(slot, slot == kAccept || slot == kDecline);
  ShowCount(false);
  SetTitle(title_defaul);
  LogStep("offer");
}

void UIShowVedioWindow::OnOkClick() {
  if (isClick) return;
  // A step still pending from an earlier request would count this one down twice as fast.
  CancelInvoke(kOnCount);
  CancelInvoke(kOnMoniJava);
  CancelInvoke(kOnReadyTimeout);
  count = kStartCount;
  ShowCount(true);
  for (int slot : {kAccept, kDecline, kRetry, kDeclineRetry}) ShowButton(slot, false);
  // Cleared before OnCount, which returns at once while it is still true from an earlier video.
  isLoadVedioSeccess = false;
  isClick = true;
  LogStep("request");
  // The first step runs at once, so the player sees 4 first, then 3 and 2 a second apart; without
  // a ready video the request fails at 1, three seconds after the click.
  OnCount();
  SetTitle(title_loading);
  MessageToJava::VedioToJava();
}

void UIShowVedioWindow::OnCount() {
  if (isLoadVedioSeccess) return;
  --count;
  if (count >= kSimulatedReadyAt) {
    // Scheduled before the simulated answer below, whose CancelInvoke then removes this step and
    // ends the countdown.
    Invoke(kOnCount, kStepSeconds);
    if (count == kSimulatedReadyAt && GameSetting::isTest) {
      LoadVedioSeccessFromJava(kTrue);
      Invoke(kOnMoniJava, kSimulatedVideoSeconds);
    }
  }
  if (count == kFailedAt) {
    SetTitle(title_loading_fail);
    ShowButton(kMenu, true);
    ShowCount(false);
    eng::log::Event("revive failed", {{"reason", "countdown"}});
  }
  if (count_text) count_text->setText(std::to_string(count));
}

void UIShowVedioWindow::LoadVedioSeccessFromJava(const std::string& key) {
  isLoadVedioSeccess = key == kTrue;
  // A "not ready" answer leaves a running countdown alone, so the window still reaches its failure
  // step by itself.
  if (!isLoadVedioSeccess) {
    eng::log::Event("revive notready", {{"key", key}});
    return;
  }
  LogStep("ready");
  CancelInvoke(kOnCount);
  // A host that never reports the video's end must not leave the player without a button.
  CancelInvoke(kOnReadyTimeout);
  Invoke(kOnReadyTimeout, kReadyTimeout);
}

void UIShowVedioWindow::ReliveFromJava(const std::string& key) {
  if (key == kTrue) {
    CancelInvoke(kOnReadyTimeout);
    ShowButton(kRevive, true);
    SetTitle(title_seccess);
    ShowCount(false);
    LogStep("watched");
  } else if (key == kFalse) {
    CancelInvoke(kOnReadyTimeout);
    ShowDismissed();
    LogStep("dismissed");
  }
}

void UIShowVedioWindow::ShowDismissed() {
  ShowButton(kRetry, true);
  ShowButton(kDeclineRetry, true);
  ShowCount(false);
  SetTitle(title_fail);
  // Lets OnOkClick accept a retry; the countdown failure leaves isClick set and offers the menu
  // button instead.
  isClick = false;
}

void UIShowVedioWindow::OnReadyTimeout() {
  eng::log::Event("revive failed", {{"reason", "timeout"}});
  ShowDismissed();
}

void UIShowVedioWindow::OnMoniJava() {
  ReliveFromJava(kTrue);
}

// The level settles what it holds (pending purchases, the purse) before the scene goes.
void UIShowVedioWindow::OnNoClick() {
  // Guarded so that a fault in the level's own settling does not stop the load of the main menu.
  if (auto level = eng::SeamRef<ReviveLevel>::Find())
    eng::Guarded(level.component(), "OnLeaveLevel", [&] { level->OnLeaveLevel(); });
  eng::Scenes::Load(GameSetting::level_mainMenu);
}

void UIShowVedioWindow::ShowButton(int slot, bool show) {
  const eng::ObjectRef& button = btns[static_cast<size_t>(slot)];
  if (button) button->SetActive(show);
}

void UIShowVedioWindow::ShowCount(bool show) {
  if (count_text) count_text->gameObject().SetActive(show);
}

void UIShowVedioWindow::SetTitle(const std::string& text) {
  if (title_text) title_text->setText(text);
}

}  // namespace wf
