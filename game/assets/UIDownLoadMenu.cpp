#include "game/assets/UIDownLoadMenu.h"

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Scenes.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/web/WebRequest.h"
#include "game/assets/AssetsManager.h"
#include "game/assets/DownloadTexts.h"
#include "game/common/GameSetting.h"
#include "game/data/XmlManager.h"

namespace wf {

namespace {

using State = AssetsManager::State;

constexpr const char* kTipRows = "/Infos/Info";

// A request the manager holds is shown while it runs and in the frame it has just arrived in
// whole (the manager lets it go in its next step). Reading a local bundle takes less than a
// frame, so without the second case the open phase would never show its counter.
bool Showable(const std::shared_ptr<eng::WebRequest>& request) {
  return request && (!request->isDone() || request->succeeded());
}

}  // namespace

void UIDownLoadMenu::Awake() {
  RegisterMethod("CheckNetState", [this] { CheckNetState(); });
  RegisterMethod("RandTipShow", [this] { RandTipShow(); });
  RegisterMethod("WaitToReline", [this] { WaitToReline(); });
}

void UIDownLoadMenu::Start() {
  if (AssetsManager* manager = AssetsManager::Instance()) {
    complete_ = manager->SubscribeDownLoadComplete([this] { OnDownLoadComplete(); });
  }
  SetText(packCountText, "");
  SetText(progressText, "");
  InvokeRepeating("CheckNetState", kCheckFirst, kCheckEvery);
  LoadTips();
  // A manager that finished on an earlier visit has nothing more to report: go on.
  if (AssetsManager* manager = AssetsManager::Instance();
      manager && manager->curState == State::LoadComplete && !manager->isRunning()) {
    OnDownLoadComplete();
  }
}

void UIDownLoadMenu::LoadTips() {
  const auto doc = XmlManager::GetXmlDoc(kTips);  // the rows live as long as their document
  for (const pugi::xpath_node& row : doc->select_nodes(kTipRows)) {
    tipList.emplace_back(row.node().attribute("tip").value());
  }
  if (tipList.empty()) {
    eng::log::Error(std::string("'xml/") + kTips + "' holds no tip: the screen shows none");
    return;
  }
  RandTipShow();
  InvokeRepeating("RandTipShow", kTipFirst, kTipEvery);
}

void UIDownLoadMenu::OnDestroy() {
  AssetsManager::Unsubscribe(complete_);
}

void UIDownLoadMenu::RandTipShow() {
  if (tipList.empty()) return;
  SetText(text_tip,
          tipList[static_cast<size_t>(eng::Random::Range(0, static_cast<int>(tipList.size())))]);
}

void UIDownLoadMenu::CheckNetState() {
  // A check that ended in DownLoad left bundles undownloaded (no network, or failed
  // downloads); while a check runs there is nothing to retry yet.
  AssetsManager* manager = AssetsManager::Instance();
  if (manager && manager->curState == State::DownLoad && !manager->isRunning()) ShowDialog();
}

void UIDownLoadMenu::ShowDialog() {
  if (dialogGameObj) dialogGameObj->SetActive(true);
}

void UIDownLoadMenu::ReLine() {
  AssetsManager* manager = AssetsManager::Instance();
  if (manager && manager->isRunning()) return;
  if (IsInvoking("WaitToReline")) return;
  if (dialogGameObj) dialogGameObj->SetActive(false);
  Invoke("WaitToReline", kRelineDelay);
}

void UIDownLoadMenu::WaitToReline() {
  if (AssetsManager* manager = AssetsManager::Instance()) StartRoutine(manager->Init());
}

void UIDownLoadMenu::QuitApp() {
  eng::Application::Quit();
}

void UIDownLoadMenu::OnDownLoadComplete() {
  ShowState();  // the last texts, in the frame the scene changes
  eng::Scenes::Load(GameSetting::level_mainMenu);
}

void UIDownLoadMenu::Update() {
  ShowState();
}

void UIDownLoadMenu::ShowState() {
  AssetsManager* manager = AssetsManager::Instance();
  if (!manager) return;
  const int assets = static_cast<int>(manager->assetInfoList.size());
  switch (manager->curState) {
    case State::Start:
      return;
    case State::DownLoad: {
      const auto& request = manager->GetDownLoadWWW();
      if (!Showable(request)) return;
      // Read once: the transfer moves on in its own thread, and the bar and the percentage
      // must tell the same frame.
      const float progress = request->progress();
      if (progressBar) progressBar->SetFillAmount(progress);
      SetText(packCountText, DownloadTexts::Packets(
                                 manager->CompletePackCount(),
                                 static_cast<int>(manager->needDownLoadAssetbundleList.size())));
      SetText(progressText, DownloadTexts::Percent(progress));
      return;
    }
    case State::DownLoadComplete:
      if (progressBar) progressBar->SetFillAmount(1);
      SetText(packCountText, DownloadTexts::Packs(assets));
      SetText(progressText, DownloadTexts::kDownloadsComplete);
      return;
    case State::Load: {
      const auto& request = manager->GetLoadWWW();
      if (!Showable(request) || !progressBar) return;
      const float progress = request->progress();
      progressBar->SetFillAmount(progress);
      SetText(packCountText, DownloadTexts::Extracting(manager->CompleteLoadPackCount(), assets));
      SetText(progressText, DownloadTexts::Percent(progress));
      return;
    }
    case State::LoadComplete:
      SetText(progressText, DownloadTexts::kLoadComplete);
      return;
  }
}

void UIDownLoadMenu::SetText(const eng::Ref<eng::Text>& text, const std::string& value) {
  if (text) text->setText(value);
}

}  // namespace wf
