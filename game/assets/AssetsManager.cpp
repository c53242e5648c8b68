#include "game/assets/AssetsManager.h"

#include "engine/bundle/AssetBundle.h"
#include "engine/bundle/Digest.h"
#include "engine/core/Fault.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/files/Files.h"
#include "engine/web/FileUrl.h"
#include "engine/web/FileWebBackend.h"
#include "engine/web/Network.h"
#include "engine/web/WebRequest.h"
#include "game/assets/AssetManifest.h"
#include "game/assets/AssetSettings.h"
#include "game/assets/BundleStore.h"
#include "game/assets/KeptBundles.h"

namespace wf {

namespace {

void ReportDownloadFailure(const std::string& url, const std::string& reason) {
  eng::log::Event("download fail", {{"url", url}, {"reason", reason}});
}

}  // namespace

// Marks a pass as running for as long as its routine lives: a routine that ends, throws or is
// stopped with its owner (the screen's retry runs on the screen) clears the mark, and a
// request it leaves behind is given up.
class AssetsManager::RunGuard {
 public:
  explicit RunGuard(AssetsManager& manager) : manager_(&manager) { manager.running_ = true; }
  ~RunGuard() {
    AssetsManager* manager = manager_.get();
    if (!manager) return;
    manager->running_ = false;
    manager->ClearDownLoadWWW();
    manager->ClearLoadWWW();
  }
  RunGuard(const RunGuard&) = delete;
  RunGuard& operator=(const RunGuard&) = delete;

 private:
  eng::Ref<AssetsManager> manager_;
};

const char* AssetsManager::NameOf(State state) {
  switch (state) {
    case State::Start:
      return "Start";
    case State::DownLoad:
      return "DownLoad";
    case State::DownLoadComplete:
      return "DownLoadComplete";
    case State::Load:
      return "Load";
    case State::LoadComplete:
      return "LoadComplete";
  }
  return "?";
}

void AssetsManager::Awake() {
  Instance_ = this;
  transform().SetParent(nullptr);  // only a root object is kept through scene loads
  eng::World::Instance().DontDestroyOnLoad(gameObject());
}

void AssetsManager::Start() {
  StartRoutine(FirstCheck());
}

eng::Routine AssetsManager::FirstCheck() {
  InitXml();
  co_await eng::NextFrame();
  co_await eng::WaitFor(StartRoutine(Init()));
}

void AssetsManager::OnDestroy() {
  ClearDownLoadWWW();
  ClearLoadWWW();
}

void AssetsManager::InitXml() {
  for (const AssetManifest::Bundle& bundle : AssetManifest::Read()) {
    assetbundleInfoList.push_back(bundle.info);
    for (const std::string& name : bundle.assetNames) {
      assetInfoList.push_back({bundle.info.url, name, bundle.info.bundleName, bundle.info.version});
    }
  }
}

void AssetsManager::SetState(State state) {
  curState = state;
  eng::log::Event("bundle state", {{"state", NameOf(state)}});
}

eng::Routine AssetsManager::Init() {
  if (running_) co_return;
  RunGuard guard(*this);
  if (severType == SeverType::Vorn && !eng::WebRequest::DownloadsAvailable()) UseShippedBundles();
  needDownLoadCount = 0;
  needDownLoadAssetbundleList.clear();
  SetState(State::DownLoad);
  for (const AssetBundleInfo& bundle : assetbundleInfoList) {
    if (useUpdate(bundle)) needDownLoadAssetbundleList.push_back(bundle);
  }
  needDownLoadCount = static_cast<int32_t>(needDownLoadAssetbundleList.size());
  const std::vector<AssetBundleInfo> needed = needDownLoadAssetbundleList;
  for (const AssetBundleInfo& bundle : needed) {
    co_await eng::WaitFor(StartRoutine(DownLoadAssetBundles(bundle)));
  }
  // A download that did not take place leaves the state at DownLoad, for the screen's retry.
  if (needDownLoadCount > 0) co_return;
  co_await eng::WaitFor(StartRoutine(LoadAssetToDict()));
}

// A build that cannot download (the browser's) plays from the bundles it ships and has stored:
// said once, as the server type changes for the rest of the run.
void AssetsManager::UseShippedBundles() {
  ReportDownloadFailure(
      AssetSettings::bundleServer,
      std::string(eng::FileWebBackend::kUnavailable) + "; the shipped bundles are used");
  severType = SeverType::Local;
}

bool AssetsManager::useUpdate(const AssetBundleInfo& bundle) const {
  const bool need = BundleStore::NeedsDownload(bundle);
  eng::log::Event("bundle check", {{"name", bundle.bundleName}, {"need", need ? "1" : "0"}});
  return need;
}

std::string AssetsManager::AddressOf(const AssetBundleInfo& bundle) const {
  const std::string file = bundle.bundleName + BundleStore::kBundleExtension;
  if (severType == SeverType::Local) return eng::FileUrl(eng::files::StreamingAssetsPath() / file);
  return AssetSettings::ServerAddress(bundle.url, file);
}

eng::Routine AssetsManager::DownLoadAssetBundles(AssetBundleInfo bundle) {
  const std::string address = AddressOf(bundle);
  // The shipped copies are on the device: only a server needs the network.
  if (severType == SeverType::Vorn && !eng::Network::Reachable()) {
    ReportDownloadFailure(address, "no network");
    co_return;
  }
  DownLoadWWW = eng::WebRequest::Get(address, AssetSettings::requestLimits);
  const std::shared_ptr<eng::WebRequest> request = DownLoadWWW;
  co_await eng::WaitForRequest(request);
  const std::string refusal = Refusal(bundle, *request);
  if (!refusal.empty()) {
    ReportDownloadFailure(address, refusal);
  } else if (SaveAsstBundleToLocal(bundle, request->bytes())) {
    eng::log::Event("bundle download", {{"name", bundle.bundleName},
                                        {"bytes", std::to_string(request->bytes().size())}});
    needDownLoadCount -= 1;
    if (needDownLoadCount == 0) SetState(State::DownLoadComplete);
  }
  ClearDownLoadWWW();
}

std::string AssetsManager::Refusal(const AssetBundleInfo& bundle,
                                   const eng::WebRequest& request) const {
  if (!request.succeeded()) return request.error();
  if (!bundle.sha256.empty() && !eng::MatchesSha256(request.bytes(), bundle.sha256)) {
    return "the bytes do not match the manifest's SHA-256 digest";
  }
  std::string error;
  auto opened = eng::AssetBundle::OpenBytes(request.bytes(), error, AssetSettings::bundleLimits);
  return opened ? std::string() : error;
}

bool AssetsManager::SaveAsstBundleToLocal(const AssetBundleInfo& bundle, const std::string& bytes) {
  try {
    BundleStore::Save(bundle, bytes);
    return true;
  } catch (const eng::Fault& fault) {
    ReportDownloadFailure(AddressOf(bundle), std::string("cannot store it: ") + fault.what());
    return false;
  }
}

eng::Routine AssetsManager::LoadAssetToDict() {
  SetState(State::Load);
  mAssetDict.clear();  // a second pass opens everything afresh
  neewLoadCount = static_cast<int32_t>(assetInfoList.size());
  if (assetInfoList.empty()) {
    // Nothing to open: done at once, so the screen moves on.
    SetState(State::LoadComplete);
    OnDownLoadComplete.Raise(this, "OnDownLoadComplete");
    co_return;
  }
  const std::vector<AssetInfo> assets = assetInfoList;
  for (size_t i = 0; i < assets.size(); ++i) {
    const AssetInfo& asset = assets[i];
    LoadWWW = eng::WebRequest::Get(eng::FileUrl(BundleStore::BundleFile(asset.bundleName)),
                                   AssetSettings::requestLimits);
    const std::shared_ptr<eng::WebRequest> request = LoadWWW;
    OnChangeLoadWWW.Raise(this, "OnChangeLoadWWW", request);
    co_await eng::WaitForRequest(request);
    neewLoadCount -= 1;
    const bool loaded = LoadOne(asset, *request);
    ClearLoadWWW();
    if (!loaded) co_return;
    if (i + 1 == assets.size()) {
      SetState(State::LoadComplete);
      OnDownLoadComplete.Raise(this, "OnDownLoadComplete");
    }
  }
}

bool AssetsManager::LoadOne(const AssetInfo& asset, const eng::WebRequest& request) {
  if (!request.succeeded()) {
    ReportLoadFailure(asset, request.error());
    return false;
  }
  std::string error;
  auto bundle = eng::AssetBundle::OpenBytes(request.bytes(), error, AssetSettings::bundleLimits);
  if (!bundle) {
    ReportLoadFailure(asset, error);
    return false;
  }
  auto loaded = bundle->LoadAsset(asset.assetName, error);
  bundle->Unload();
  if (!loaded) {
    eng::log::Error("bundle '" + asset.bundleName + "': " + error);
    return true;  // the bundle is sound; a name it lacks stays out of the table
  }
  if (!mAssetDict.emplace(asset.assetName, loaded).second) {
    throw eng::Fault("the asset '" + asset.assetName + "' is named twice in the manifest");
  }
  loaded->Mount();
  KeptBundles::MarkOpen(asset.assetName);
  eng::log::Event("bundle load", {{"asset", asset.assetName}});
  return true;
}

// A stored bundle that cannot be read or opened is damaged on the disk: its version is
// forgotten, so the next check fetches it again, and the state goes back to DownLoad, where the
// screen offers that check.
void AssetsManager::ReportLoadFailure(const AssetInfo& asset, const std::string& why) {
  eng::log::Error("the stored bundle '" + asset.bundleName + "' cannot be opened (" + why +
                  "); it will be fetched again");
  eng::Guarded(this, "LoadAssetToDict", [&] { BundleStore::Forget(asset.bundleName); });
  SetState(State::DownLoad);
}

std::shared_ptr<const eng::BundleAsset> AssetsManager::GetAssetByName(
    const std::string& assetName) const {
  auto it = mAssetDict.find(assetName);
  return it == mAssetDict.end() ? nullptr : it->second;
}

int AssetsManager::CompletePackCount() const {
  return static_cast<int>(needDownLoadAssetbundleList.size()) - needDownLoadCount;
}

int AssetsManager::CompleteLoadPackCount() const {
  return static_cast<int>(assetInfoList.size()) - neewLoadCount;
}

void AssetsManager::ClearDownLoadWWW() {
  if (DownLoadWWW) DownLoadWWW->Dispose();
  DownLoadWWW.reset();
}

void AssetsManager::ClearLoadWWW() {
  if (LoadWWW) LoadWWW->Dispose();
  LoadWWW.reset();
}

}  // namespace wf
