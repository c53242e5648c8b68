#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Multicast.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "game/assets/AssetBundleInfo.h"
#include "game/assets/AssetInfo.h"

namespace eng {
class BundleAsset;
class WebRequest;
}  // namespace eng

namespace wf {

// Keeps local copies of the asset bundles of the built-in manifest "AssetBundles" and opens
// the assets they hold. A check compares each bundle's manifest version with the one stored
// beside its copy in the persistent data folder, downloads every bundle that is missing or out
// of date, one after another, stores it with its version, then opens every manifest asset from
// the stored copies into a table by name and mounts it into the engine's resources, where the
// game finds it by its resource path as it finds a shipped file.
//
// Bundles come from the streaming-assets folder shipped with the game (`Local`) or from a
// download server (`Vorn`). Only downloads from a server need the network; a build that cannot
// download at all takes the shipped copies, with one `download fail` line that says so. A download
// is stored only when it arrived whole, with a success status, with the manifest's digest when it
// gives one, and opens as a bundle; any failure is logged (`download fail`) and leaves the
// stored files as they were, so a later check fetches the bundle again.
//
// One instance exists; its object survives scene changes. The download screen watches its
// state and counters, starts a check again on retry and owns the scene change at the end.
class AssetsManager : public eng::Component {
 public:
  enum class State { Start = 0, DownLoad = 1, DownLoadComplete = 2, Load = 3, LoadComplete = 4 };
  enum class SeverType { Local = 0, Vorn = 1 };
  using DLState = std::function<void()>;
  using ChangeWWW = std::function<void(std::shared_ptr<eng::WebRequest>)>;

  static AssetsManager* Instance() { return Instance_.get(); }
  static const char* NameOf(State state);

  void Awake() override;
  // Reads the manifest, waits one frame and runs the first check.
  void Start() override;
  void OnDestroy() override;

  // The check, download and open pass. Does nothing while a pass runs.
  eng::Routine Init();
  // Opens every manifest asset from the stored bundles into the table.
  eng::Routine LoadAssetToDict();
  // The loaded asset, or none.
  std::shared_ptr<const eng::BundleAsset> GetAssetByName(const std::string& assetName) const;
  // Whether the bundle must be downloaded (its files are missing or its version differs).
  bool useUpdate(const AssetBundleInfo& bundle) const;
  // Where the bundle is fetched from for the server type.
  std::string AddressOf(const AssetBundleInfo& bundle) const;

  const std::shared_ptr<eng::WebRequest>& GetDownLoadWWW() const { return DownLoadWWW; }
  const std::shared_ptr<eng::WebRequest>& GetLoadWWW() const { return LoadWWW; }
  int CompletePackCount() const;
  int CompleteLoadPackCount() const;
  // A check, download and open pass is under way.
  bool isRunning() const { return running_; }

  // The subscriber keeps the subscription; dropping it (or Unsubscribe) takes the handler out.
  eng::Subscription SubscribeDownLoadComplete(DLState handler) {
    return OnDownLoadComplete.Subscribe(std::move(handler));
  }
  eng::Subscription SubscribeChangeLoadWWW(ChangeWWW handler) {
    return OnChangeLoadWWW.Subscribe(std::move(handler));
  }
  static void Unsubscribe(eng::Subscription& subscription) { subscription.Reset(); }

  std::vector<AssetBundleInfo> assetbundleInfoList;
  std::vector<AssetBundleInfo> needDownLoadAssetbundleList;
  std::vector<AssetInfo> assetInfoList;
  std::map<std::string, std::shared_ptr<const eng::BundleAsset>> mAssetDict;
  int32_t needDownLoadCount = 0;
  int32_t neewLoadCount = 0;
  eng::Multicast<> OnDownLoadComplete;
  eng::Multicast<std::shared_ptr<eng::WebRequest>> OnChangeLoadWWW;
  std::shared_ptr<eng::WebRequest> DownLoadWWW;
  std::shared_ptr<eng::WebRequest> LoadWWW;
  State curState = State::Start;
  SeverType severType = SeverType::Local;

 private:
  class RunGuard;

  eng::Routine FirstCheck();
  void InitXml();
  void SetState(State state);
  void UseShippedBundles();
  eng::Routine DownLoadAssetBundles(AssetBundleInfo bundle);
  // The downloaded bytes if they may be stored, else why not.
  std::string Refusal(const AssetBundleInfo& bundle, const eng::WebRequest& request) const;
  bool SaveAsstBundleToLocal(const AssetBundleInfo& bundle, const std::string& bytes);
  bool LoadOne(const AssetInfo& asset, const eng::WebRequest& request);
  void ReportLoadFailure(const AssetInfo& asset, const std::string& why);
  void ClearDownLoadWWW();
  void ClearLoadWWW();

  bool running_ = false;
  static inline eng::Ref<AssetsManager> Instance_;
};

}  // namespace wf
