/*
 * Turns the three events of QuilmAssets into event log lines and scene changes, holding one
 * subscription per event from OnEnable until OnDestroy.
 */
#include "game/assets/LoadTest.h"

#include "engine/core/Log.h"
#include "engine/core/Scenes.h"
#include "game/assets/QuilmAssets.h"
#include "game/common/GameSetting.h"

namespace wf {

void LoadTest::OnEnable() {
  QuilmAssets* assets = QuilmAssets::Instance();
  // start_ stands for all three subscriptions, so enabling the component again does not subscribe
  // twice.
  if (start_.active() || !assets) return;
  start_ = assets->SubscribeDownLoadStart([this] { OnDownLoadStart(); });
  loading_ = assets->SubscribeDownLoading([this] { OnDownLoading(); });
  complete_ = assets->SubscribeDownLoadComplete([this] { OnDownLoadComplete(); });
}

void LoadTest::OnDestroy() {
  QuilmAssets::Unsubscribe(start_);
  QuilmAssets::Unsubscribe(loading_);
  QuilmAssets::Unsubscribe(complete_);
}

void LoadTest::OnDownLoadStart() {
  Note(kStart);
  // An empty list never completes: there is nothing to wait for.
  QuilmAssets* assets = QuilmAssets::Instance();
  if (assets && assets->assetInfoList.empty()) {
    eng::log::Event("scrambled", {{"text", "no assets listed"}});
    eng::Scenes::Load(GameSetting::level_mainMenu);
  }
}

void LoadTest::OnDownLoading() {
  QuilmAssets* assets = QuilmAssets::Instance();
  // DownLoading comes every frame, also between downloads when www is null, so the request is
  // compared with the last one noted. The weak pointer does not keep a finished request alive.
  if (!assets || !assets->www || assets->www == lastDownload_.lock()) return;
  lastDownload_ = assets->www;
  Note(kDownloading);
}

void LoadTest::OnDownLoadComplete() {
  Note(kComplete);
  eng::Scenes::Load(GameSetting::level_mainMenu);
}

void LoadTest::Note(const char* text) {
  eng::log::Event("scrambled", {{"text", text}});
}

}  // namespace wf
