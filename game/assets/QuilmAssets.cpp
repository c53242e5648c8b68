/*
 * Brings the listed scrambled assets onto the disk and from there into AssetsHelper. Awake fills
 * the list, which Start's CheckAssetAndDownload then walks, awaiting DownLoadAssets for a missing
 * file when downloads are available. Once assetIndex reaches the list's length, it starts a
 * StartLoad per entry, and AddAssetsToDict raises DownLoadComplete when the store's count is high
 * enough. isCompeled says that the files are stored, not that the assets are open, and a failed
 * load takes it back. www holds the current download for Update to display, wwwDict the loads
 * under way.
 */
#include "game/assets/QuilmAssets.h"

#include <algorithm>

#include "engine/bundle/AssetBundle.h"
#include "engine/bundle/Scramble.h"
#include "engine/core/Fault.h"
#include "engine/core/Log.h"
#include "engine/core/Scenes.h"
#include "engine/core/Time.h"
#include "engine/files/Files.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/web/FileUrl.h"
#include "engine/web/FileWebBackend.h"
#include "engine/web/Network.h"
#include "engine/web/WebRequest.h"
#include "game/assets/AssetSettings.h"
#include "game/assets/AssetsHelper.h"
#include "game/assets/BundleStore.h"
#include "game/assets/DownloadTexts.h"
#include "game/common/GameSetting.h"
#include "game/data/XmlManager.h"

namespace wf {

namespace files = eng::files;

namespace {

constexpr const char* kRows = "/Infos/Info";
// From here on the slider shows the progress as it is instead of easing towards it.
constexpr float kEaseUntil = 0.95f;
constexpr float kEasePerSecond = 2.0f;

std::filesystem::path StoredFile(const std::string& assetName) {
  return files::PersistentDataFolder() / (assetName + QuilmAssets::kFileExtension);
}

void ReportDownloadFailure(const std::string& url, const std::string& reason) {
  eng::log::Event("download fail", {{"url", url}, {"reason", reason}});
}

// Clears the checking mark however the check's routine ends.
class CheckingMark {
 public:
  explicit CheckingMark(bool& mark) : mark_(mark) { mark_ = true; }
  ~CheckingMark() { mark_ = false; }
  CheckingMark(const CheckingMark&) = delete;
  CheckingMark& operator=(const CheckingMark&) = delete;

 private:
  bool& mark_;
};

}  // namespace

void QuilmAssets::Awake() {
  Instance_ = this;
  if (slider) slider->setValue(0);
  InitURLList();
}

void QuilmAssets::Start() {
  StartRoutine(CheckAssetAndDownload());
}

void QuilmAssets::InitURLList() {
  const auto doc = XmlManager::GetXmlDoc(kList);  // the rows live as long as their document
  for (const pugi::xpath_node& row : doc->select_nodes(kRows)) {
    AssetInfo info;
    info.url = row.node().attribute("url").value();
    info.assetName = row.node().attribute("assetName").value();
    // The name becomes part of a path in the data folder and is passed on for the download
    // address, so it is checked before anything uses it.
    if (!BundleStore::IsSafeName(info.assetName)) {
      eng::log::Error("the list's asset name '" + info.assetName +
                      "' is not a plain file name; the asset is left out");
      continue;
    }
    assetInfoList.push_back(std::move(info));
  }
}

eng::Routine QuilmAssets::CheckAssetAndDownload() {
  // A second check would reset assetIndex under the first and could fetch the same file twice.
  if (checking_) co_return;
  CheckingMark mark(checking_);
  assetIndex = 0;  // counted afresh by every check
  DownLoadStart.Raise(this, "DownLoadStart");
  // A copy, because the routine is suspended during downloads and its loop must not depend on a
  // public vector staying unchanged.
  const std::vector<AssetInfo> entries = assetInfoList;
  const bool downloads = eng::WebRequest::DownloadsAvailable();
  int missing = 0;
  std::string firstMissing;
  for (const AssetInfo& entry : entries) {
    if (!files::FileExists(StoredFile(entry.assetName))) {
      if (!downloads) {
        missing += 1;
        if (firstMissing.empty()) firstMissing = AddressOf(entry);
      } else {
        // Waiting here keeps the downloads one at a time, as www has room for a single request.
        co_await eng::WaitFor(StartRoutine(DownLoadAssets(entry.url, entry.assetName)));
      }
    } else {
      assetIndex += 1;
    }
    // Each entry adds at most one, so this can hold only at the last entry: of 3 files with one
    // failed download the count ends at 2, and no load starts.
    if (assetIndex >= static_cast<int32_t>(entries.size())) {
      isCompeled = true;
      if (slider) slider->setValue(1);
      for (const AssetInfo& each : entries) StartRoutine(StartLoad(each.assetName));
    }
  }
  if (isCompeled || entries.empty()) co_return;
  if (downloads) {
    ShowDialog();
  } else {
    // Nothing to retry in a build that cannot download: the game goes on with what it has.
    ReportDownloadFailure(firstMissing, std::string(eng::FileWebBackend::kUnavailable) +
                                            "; going on without " + std::to_string(missing) +
                                            " of the files");
    GoOnToMainMenu();
  }
}

std::string QuilmAssets::AddressOf(const AssetInfo& entry) {
  return AssetSettings::ServerAddress(entry.url, entry.assetName + kFileExtension);
}

// The strings are taken by value because the routine lives on after the call returns; references
// could dangle after the wait.
eng::Routine QuilmAssets::DownLoadAssets(std::string url, std::string assetName) {
  if (files::FileExists(StoredFile(assetName))) co_return;
  const std::string address = AddressOf({url, assetName, {}, {}});
  if (!eng::Network::Reachable()) {
    ReportDownloadFailure(address, "no network");
    co_return;
  }
  www = eng::WebRequest::Get(address, AssetSettings::requestLimits);
  const std::shared_ptr<eng::WebRequest> request = www;
  co_await eng::WaitForRequest(request);
  // The bytes are judged before they are stored, because later checks look only at whether the
  // file exists.
  const std::string refusal = Refusal(*request);
  if (refusal.empty()) {
    SaveAssets(files::PersistentDataFolder().string(), assetName + kFileExtension, request->bytes(),
               request->bytes().size());
    assetIndex += 1;
  } else {
    ReportDownloadFailure(address, refusal);
  }
  ClearWWW();
}

std::string QuilmAssets::Refusal(const eng::WebRequest& request) {
  if (!request.succeeded()) return request.error();
  std::string error;
  // This opening is just a test. The stored bytes stay scrambled, and StartLoad descrambles them
  // again.
  if (!eng::AssetBundle::OpenBytes(Decryption(request.bytes()), error,
                                   AssetSettings::bundleLimits)) {
    return "not a scrambled bundle (" + error + ")";
  }
  return {};
}

void QuilmAssets::SaveAssets(const std::string& path, const std::string& name,
                             const std::string& info, size_t length) {
  const std::filesystem::path file = std::filesystem::path(path) / name;
  if (files::FileExists(file)) return;
  files::CreateDirectories(path);
  files::WriteFileAtomic(file, std::string_view(info).substr(0, length));
}

eng::Routine QuilmAssets::StartLoad(std::string assetName) {
  // A name is in wwwDict only while its file is being read, so a second entry with that name is
  // caught if it starts within that time.
  if (wwwDict.count(assetName) != 0) {
    throw eng::Fault("the asset '" + assetName + "' is listed twice");
  }
  auto request =
      eng::WebRequest::Get(eng::FileUrl(StoredFile(assetName)), AssetSettings::requestLimits);
  wwwDict[assetName] = request;
  co_await eng::WaitForRequest(request);
  // Taken out before the result is judged, so a name that failed can be loaded again after a
  // retry.
  wwwDict.erase(assetName);
  std::string error = request->error();
  std::shared_ptr<const eng::BundleAsset> asset;
  if (request->succeeded()) {
    auto bundle = eng::AssetBundle::OpenBytes(Decryption(request->bytes()), error,
                                              AssetSettings::bundleLimits);
    if (bundle) asset = bundle->LoadMainAsset(error);
  }
  request->Dispose();
  if (!asset) {
    // Damaged on the disk: the file goes, so the retry fetches it again.
    eng::log::Error("the stored asset '" + assetName + "' cannot be opened (" + error +
                    "); it will be fetched again");
    files::DeleteFile(StoredFile(assetName));
    // Takes back the check's mark; otherwise Update would keep its finished texts, and a following
    // check with a failed download would end without the dialog.
    isCompeled = false;
    ShowDialog();
    co_return;
  }
  AddAssetsToDict(assetName, std::move(asset));
}

void QuilmAssets::AddAssetsToDict(const std::string& assetName,
                                  std::shared_ptr<const eng::BundleAsset> asset) {
  AssetsHelper* store = AssetsHelper::Instance();
  if (!store) throw eng::Fault("no AssetsHelper in the scene to keep '" + assetName + "'");
  store->SaveAssets(assetName, std::move(asset));
  if (store->GetAssetListCount() >= static_cast<int>(assetInfoList.size())) {
    DownLoadComplete.Raise(this, "DownLoadComplete");
  }
}

void QuilmAssets::Update() {
  if (isCompeled) {
    if (m_Progress) m_Progress->setText("100/100");
    if (m_Packet) m_Packet->setText("Complete!!!");
    return;
  }
  DownLoading.Raise(this, "DownLoading");
  if (!www || www->isDone() || !slider) return;
  const float progress = www->progress();
  const float value = slider->value();
  // From 0.5 towards a progress of 0.9, a frame of 0.1 s moves the slider by 0.4 * 0.2 to 0.58.
  // The min keeps a frame longer than half a second from overshooting.
  slider->setValue(value < kEaseUntil
                       ? value + (progress - value) *
                                     std::min(1.0f, kEasePerSecond * eng::Time::deltaTime())
                       : progress);
  if (m_Packet) {
    m_Packet->setText(DownloadTexts::Packets(assetIndex, static_cast<int>(assetInfoList.size())));
  }
  if (m_Progress) m_Progress->setText(DownloadTexts::Percent(progress));
}

std::string QuilmAssets::Decryption(const std::string& data) {
  std::string copy = data;
  packXor(copy.data(), static_cast<int>(std::min<size_t>(copy.size(), INT32_MAX)),
          AssetSettings::scrambleKey);
  return copy;
}

void QuilmAssets::packXor(char* _data, int _len, const std::string& _pstr) {
  // XOR with the same key undoes itself, so one call serves both directions.
  eng::XorScramble(_data, _len, _pstr);
}

void QuilmAssets::Retry() {
  if (checking_) return;
  if (dialogGameObj) dialogGameObj->SetActive(false);
  // Stored files are found again by name, so just the missing ones are downloaded.
  StartRoutine(CheckAssetAndDownload());
}

void QuilmAssets::GoOnToMainMenu() {
  eng::Scenes::Load(GameSetting::level_mainMenu);
}

void QuilmAssets::ShowDialog() {
  if (dialogGameObj) dialogGameObj->SetActive(true);
}

void QuilmAssets::ClearWWW() {
  // DownLoadAssets still holds its own handle at this point, so the reset alone would not release
  // the request.
  if (www) www->Dispose();
  www.reset();
}

}  // namespace wf
