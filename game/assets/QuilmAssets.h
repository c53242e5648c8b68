#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Multicast.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "game/assets/AssetInfo.h"

namespace eng {
class BundleAsset;
class Slider;
class Text;
class WebRequest;
}  // namespace eng

namespace wf {

// The second downloader: single assets listed in the built-in "xml/url", each a one-asset
// bundle scrambled with a cyclic XOR (the key setting, AssetSettings::scrambleKey). Every file
// not yet in the persistent data folder is downloaded, one after another, and stored as
// received ("<assetName>.bytes"); once all are present they are opened side by side:
// descrambled, opened as bundles from memory, and their main assets handed to AssetsHelper.
//
// A download is stored only when it arrived whole with a success status and descrambles into a
// bundle; a failure is logged (`download fail`) and leaves no file, and once the check has
// gone through the list the screen's dialog offers a retry or the way on to the main menu. A
// build that cannot download (the browser's) says so once and goes on to the main menu.
class QuilmAssets : public eng::Component {
 public:
  using DownLoadState = std::function<void()>;
  static constexpr const char* kList = "url";  // the built-in "xml/url"
  static constexpr const char* kFileExtension = ".bytes";

  static QuilmAssets* Instance() { return Instance_.get(); }

  void Awake() override;
  void Start() override;
  // The progress display.
  void Update() override;

  // The subscriber keeps the subscription; dropping it (or Unsubscribe) takes the handler out.
  eng::Subscription SubscribeDownLoadStart(DownLoadState h) {
    return DownLoadStart.Subscribe(std::move(h));
  }
  eng::Subscription SubscribeDownLoading(DownLoadState h) {
    return DownLoading.Subscribe(std::move(h));
  }
  eng::Subscription SubscribeDownLoadComplete(DownLoadState h) {
    return DownLoadComplete.Subscribe(std::move(h));
  }
  static void Unsubscribe(eng::Subscription& subscription) { subscription.Reset(); }

  // A descrambled copy of `data` (the key setting); `data` stays as it is.
  static std::string Decryption(const std::string& data);
  // Scrambles or descrambles the first `_len` bytes of `_data` in place with the key `_pstr`.
  static void packXor(char* _data, int _len, const std::string& _pstr);

  // The dialog's buttons: check and download again, or go on without the missing files.
  void Retry();
  void GoOnToMainMenu();
  bool isChecking() const { return checking_; }

  eng::Multicast<> DownLoadStart;
  eng::Multicast<> DownLoading;
  eng::Multicast<> DownLoadComplete;
  std::shared_ptr<eng::WebRequest> www;
  eng::Ref<eng::Slider> slider;
  eng::Ref<eng::Text> m_Packet;
  eng::Ref<eng::Text> m_Progress;
  bool isCompeled = false;
  int32_t assetIndex = 0;
  std::vector<AssetInfo> assetInfoList;
  std::map<std::string, std::shared_ptr<eng::WebRequest>> wwwDict;
  // Shown when a check ends with files missing or a file does not open; hidden until then.
  eng::ObjectRef dialogGameObj;

 private:
  void InitURLList();
  eng::Routine CheckAssetAndDownload();
  eng::Routine DownLoadAssets(std::string url, std::string assetName);
  void SaveAssets(const std::string& path, const std::string& name, const std::string& info,
                  size_t length);
  eng::Routine StartLoad(std::string assetName);
  void AddAssetsToDict(const std::string& assetName, std::shared_ptr<const eng::BundleAsset> asset);
  // Where an entry is downloaded from: its listed address, or its file on the bundle server.
  static std::string AddressOf(const AssetInfo& entry);
  // Why downloaded bytes may not be stored; empty when they may.
  static std::string Refusal(const eng::WebRequest& request);
  void ShowDialog();
  void ClearWWW();

  bool checking_ = false;
  static inline eng::Ref<QuilmAssets> Instance_;
};

}  // namespace wf
