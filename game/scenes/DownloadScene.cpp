#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Scenes.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/assets/AssetSettings.h"
#include "game/assets/AssetsManager.h"
#include "game/assets/UIDownLoadMenu.h"
#include "game/common/GameSetting.h"
#include "game/scenes/DownloadScreen.h"
#include "game/scenes/MenuScenes.h"
#include "game/ui/SceneUi.h"

// The download screen: the title over the menu's backdrop, a progress bar with the pack counter
// and the percentage above it, a hint below, and the dialog that offers a retry when the
// bundles could not all be fetched. The bundle manager is made here once and then lives on.
namespace wf {
namespace {

constexpr int kHintSize = 16;
constexpr const char* kNoConnection =
    "The game's extra content could not be fetched.\nCheck the network and try again.";

void MakeManager() {
  if (AssetsManager::Instance()) return;  // kept from an earlier visit
  AssetsManager& manager = eng::GameObject::Create("AssetsManager").AddComponent<AssetsManager>();
  manager.severType = AssetSettings::bundleServer.empty() ? AssetsManager::SeverType::Local
                                                          : AssetsManager::SeverType::Vorn;
}

void BuildBar(eng::Transform& band, UIDownLoadMenu& menu) {
  eng::Image& frame =
      SceneUi::Picture("bar", band, {{0.5f, 0}, {0, 62}, {520, 44}}, "Sprites/UI/boss_bar_frame");
  eng::Image& fill = SceneUi::Picture("fill", frame.transform(), {{0.5f, 0.5f}, {}, {500, 24}},
                                      "Sprites/UI/boss_bar_fill");
  fill.setFillMethod(eng::FillMethod::Horizontal);
  fill.SetFillAmount(0);
  menu.progressBar = &fill;
  menu.packCountText =
      DownloadScreen::CounterLabel(band, "packCount", true).GetComponent<eng::Text>();
  menu.progressText =
      DownloadScreen::CounterLabel(band, "progress", false).GetComponent<eng::Text>();
  menu.text_tip = &SceneUi::Label("tip", band, {{0.5f, 0}, {0, 22}, {780, 28}}, "", kHintSize,
                                  eng::TextAnchor::MiddleCenter, DownloadScreen::kHintInk);
}

void BuildDownload() {
  MakeManager();
  eng::Transform& ui = DownloadScreen::Screen();
  SceneUi::Picture("title", ui, {{0.28f, 1}, {0, -100}, {420, 144}}, "Sprites/UI/title");
  UIDownLoadMenu& menu = ui.gameObject().AddComponent<UIDownLoadMenu>();
  BuildBar(DownloadScreen::Band(ui), menu);
  const eng::Ref<UIDownLoadMenu> screen(&menu);
  menu.dialogGameObj = &DownloadScreen::Dialog(
      ui, "No connection", kNoConnection, {"btn_retry", "Retry", [screen] { screen->ReLine(); }},
      {"btn_quit", "Quit", [screen] { screen->QuitApp(); }});
}

const bool registered =
    eng::Scenes::Register(GameSetting::level_download, kDownloadSceneName, BuildDownload);

}  // namespace
}  // namespace wf
