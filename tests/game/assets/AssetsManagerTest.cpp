/*
 * Runs the bundle manager over a manifest, a data folder and a local HTTP server. A test writes
 * the manifest and the stored or served bundles first, then creates the manager, lets its pass end
 * with Settle, and compares state, files, log lines and request counts. A pass checks stored
 * versions, downloads what is out of date and opens the assets; after a failure it stays in
 * DownLoad, and starting Init again is the retry.
 */
#include "game/assets/AssetsManager.h"

#include <gtest/gtest.h>

#include "AssetsFixture.h"
#include "engine/bundle/BundleAsset.h"
#include "engine/bundle/Digest.h"
#include "engine/core/GameObject.h"
#include "engine/web/FileUrl.h"
#include "engine/web/WebRequest.h"

namespace wf {
namespace {

using State = AssetsManager::State;
using Server = AssetsManager::SeverType;

class AssetsManagerTest : public testing::AssetsFixture {
 protected:
  // The type is set right after AddComponent and before the first frame, since the pass starts a
  // frame later and has to find it in place.
  AssetsManager& Manager(Server type = Server::Vorn) {
    AssetsManager& manager = eng::GameObject::Create("AssetsManager").AddComponent<AssetsManager>();
    manager.severType = type;
    return manager;
  }
  // Runs until the manager's pass is over (it starts a frame after the manager).
  bool Settle(AssetsManager& manager) {
    // Without these frames isRunning could still be false before the pass begins, and the wait
    // would end at once.
    Frames(2);
    return RunUntil([&] { return !manager.isRunning(); });
  }
  const Bundle kStage{"stage", "1.0", {"map3", "bgm3"}, ""};
};

TEST_F(AssetsManagerTest, AMissingOrDifferingStoredCopyIsDownloadedAgain) {
  struct Case {
    const char* what;
    const char* storedVersion;  // nullptr: no version file
    bool bundleFile;
    bool downloads;
  };
  const Case cases[] = {
      {"current", "1.0", true, false},          {"a trailing zero", "1.00", true, true},
      {"a changed digit", "1.1", true, true},   {"upper case", "1.0A", true, true},
      {"no version file", nullptr, true, true}, {"no bundle file", "1.0", false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Each row gets fresh folders: the framework's own SetUp is closed first, and its final
    // TearDown then matches the last SetUp made here.
    TearDown();
    SetUp();
    Manifest({kStage});
    Serve(kStage);
    if (c.storedVersion) Store(kStage, c.storedVersion);
    // Writes the bundle alone, so the row has data but no version file.
    if (!c.storedVersion) Write(data() / "stage.assetbundle", BundleBytes(kStage));
    if (!c.bundleFile) std::filesystem::remove(data() / "stage.assetbundle");
    // server_ outlives the TearDown and SetUp above, so requests of earlier rows may still be
    // counted; only the difference belongs to this row.
    const int before = server_.RequestCount(BundlePath("stage"));
    AssetsManager& manager = Manager();
    ASSERT_TRUE(Settle(manager));
    EXPECT_EQ(server_.RequestCount(BundlePath("stage")) - before, c.downloads ? 1 : 0);
    EXPECT_TRUE(LogHas(std::string("bundle check name=stage need=") + (c.downloads ? "1" : "0")));
    EXPECT_EQ(manager.curState, State::LoadComplete);
    // Holds for the row without a download too, where Store wrote the same text.
    EXPECT_EQ(Read(data() / "stage"), "1.0\n");
  }
}

TEST_F(AssetsManagerTest, WithEverythingCurrentNothingIsRequestedAndTheAssetsOpen) {
  Manifest({kStage});
  Store(kStage, "1.0");
  int completions = 0;
  AssetsManager& manager = Manager();
  const auto completion = manager.SubscribeDownLoadComplete([&] { ++completions; });
  ASSERT_TRUE(Settle(manager));
  EXPECT_EQ(server_.TotalRequests(), 0);
  const std::string log = LogText();
  // The line break in the search text keeps DownLoad from matching DownLoadComplete, and Load from
  // matching LoadComplete.
  const size_t download = log.find("bundle state state=DownLoad\n");
  const size_t load = log.find("bundle state state=Load\n");
  const size_t complete = log.find("bundle state state=LoadComplete\n");
  ASSERT_NE(download, std::string::npos) << log;
  EXPECT_LT(download, load);
  EXPECT_LT(load, complete);
  EXPECT_FALSE(LogHas("state=DownLoadComplete"));
  EXPECT_EQ(completions, 1);
  EXPECT_TRUE(LogHas("bundle load asset=map3"));
  EXPECT_TRUE(LogHas("bundle load asset=bgm3"));
}

TEST_F(AssetsManagerTest, ThreeDownloadsCountOneAfterAnother) {
  const std::vector<Bundle> bundles = {
      {"a", "1", {"a1"}, ""}, {"b", "1", {"b1"}, ""}, {"c", "1", {"c1"}, ""}};
  Manifest(bundles);
  for (const Bundle& b : bundles) server_.HoldHalfWay(BundlePath(b.name), BundleBytes(b));
  AssetsManager& manager = Manager();
  Frames(2);
  for (int i = 0; i < 3; ++i) {
    const std::string path = BundlePath(bundles[i].name);
    // Waits for the request of bundle i, not a leftover of the one before: the address is compared
    // before the progress. Held at half, it is not yet counted, so i packs are complete: 0, 1,
    // then 2.
    ASSERT_TRUE(RunUntil([&] {
      const auto& request = manager.GetDownLoadWWW();
      return request && request->url() == server_.Url(path) && request->progress() >= 0.5f;
    })) << i;
    EXPECT_EQ(manager.CompletePackCount(), i);
    server_.Release(path);
  }
  ASSERT_TRUE(RunUntil([&] { return manager.CompletePackCount() == 3; }));
  ASSERT_TRUE(Settle(manager));
  EXPECT_EQ(manager.curState, State::LoadComplete);
  EXPECT_TRUE(LogHas("bundle state state=DownLoadComplete"));
  EXPECT_EQ(manager.CompleteLoadPackCount(), 3);
}

TEST_F(AssetsManagerTest, OpenedAssetsAreFoundByNameAndAmongTheResources) {
  Manifest({kStage});
  Serve(kStage);
  AssetsManager& manager = Manager();
  ASSERT_TRUE(Settle(manager));
  auto map = manager.GetAssetByName("map3");
  ASSERT_NE(map, nullptr);
  EXPECT_EQ(map->name(), "map3");
  EXPECT_EQ(manager.GetAssetByName("map2"), nullptr);
  EXPECT_EQ(manager.GetAssetByName(""), nullptr);
  // BundleBytes stored this text as xml/bgm3.txt inside the bundle; it is found here without the
  // extension.
  EXPECT_EQ(eng::Resources::LoadText("xml/bgm3"), "bgm3 of stage");
  EXPECT_TRUE(LogHas("bundle download name=stage bytes="));
  EXPECT_TRUE(KeptBundles::IsOpen("map3"));
}

TEST_F(AssetsManagerTest, AFailedOrFaultyDownloadLeavesNoFileThatCountsAndTheRetryFetchesAgain) {
  // Declared before the rows, because some of their lambdas hold it by reference.
  const std::string good = BundleBytes(kStage);
  struct Case {
    const char* what;
    std::function<void(test::LocalHttpServer&, const std::string&)> serve;
    // Goes into the manifest; when empty, the attribute is left out.
    std::string sha256;
  };
  const Case cases[] = {
      {"an error status", [](auto& s, const auto& p) { s.Fail(p, 500); }, ""},
      {"closed half way", [&](auto& s, const auto& p) { s.CloseHalfWay(p, good); }, ""},
      {"garbage", [](auto& s, const auto& p) { s.Serve(p, Noise(30000, 9)); }, ""},
      {"no bundle but an empty zip",
       [](auto& s, const auto& p) {
         // A signature of 4 bytes and 18 zeros form the 22-byte end record of a zip with no
         // entries, so the archive is well formed but holds no bundle.
         s.Serve(p, std::string("PK\x05\x06", 4) + std::string(18, '\0'));
       },
       ""},
      {"a digest that differs", [&](auto& s, const auto& p) { s.Serve(p, good); },
       std::string(64, 'a')},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TearDown();
    SetUp();
    Bundle stage = kStage;
    stage.sha256 = c.sha256;
    Manifest({stage});
    Store(kStage, "0.9");  // an older download stays as it was, still out of date
    c.serve(server_, BundlePath("stage"));
    AssetsManager& manager = Manager();
    ASSERT_TRUE(Settle(manager));
    // The failed pass stops in DownLoad with the bundle still counted as needed, so there is
    // something left for a retry.
    EXPECT_EQ(manager.curState, State::DownLoad);
    EXPECT_TRUE(LogHas("download fail url=" + server_.Url(BundlePath("stage")))) << LogText();
    EXPECT_EQ(Read(data() / "stage"), "0.9\n");
    EXPECT_EQ(manager.needDownLoadCount, 1);
    EXPECT_EQ(manager.GetDownLoadWWW(), nullptr);

    // The server is mended; the retry fetches the bundle and the game goes on.
    server_.Serve(BundlePath("stage"), good);
    // In this row the manifest's digest was the wrong part, so serving the good bytes alone would
    // fail again. Both the file and the entry the manager has already read get the digest of those
    // bytes.
    if (!c.sha256.empty()) {
      stage.sha256 = eng::Sha256Hex(good);
      Manifest({stage});
      manager.assetbundleInfoList[0].sha256 = stage.sha256;
    }
    manager.StartRoutine(manager.Init());
    ASSERT_TRUE(Settle(manager));
    EXPECT_EQ(manager.curState, State::LoadComplete);
    EXPECT_EQ(Read(data() / "stage"), "1.0\n");
    EXPECT_EQ(Read(data() / "stage.assetbundle"), good);
  }
}

TEST_F(AssetsManagerTest, AFirstDownloadThatFailsLeavesNoFilesAtAll) {
  // No Store call here, so a file found afterwards could only come from the broken download.
  Manifest({kStage});
  server_.CloseHalfWay(BundlePath("stage"), BundleBytes(kStage));
  ASSERT_TRUE(Settle(Manager()));
  EXPECT_FALSE(Exists("stage"));
  EXPECT_FALSE(Exists("stage.assetbundle"));
}

TEST_F(AssetsManagerTest, AResponseOverTheLimitIsRefused) {
  AssetSettings::requestLimits.maxBytes = 1000;
  Manifest({kStage});
  Serve(kStage);
  AssetsManager& manager = Manager();
  ASSERT_TRUE(Settle(manager));
  EXPECT_EQ(manager.curState, State::DownLoad);
  EXPECT_FALSE(Exists("stage.assetbundle"));
}

TEST_F(AssetsManagerTest, NamesThatCouldLeaveTheDataFolderAreRefused) {
  Manifest({{"../escape", "1", {"a"}, ""},
            {"sub/dir", "1", {"b"}, ""},
            {"stage", "1.0", {"map3", "../x", "a/b"}, ""}});
  Serve(kStage);
  AssetsManager& manager = Manager();
  ASSERT_TRUE(Settle(manager));
  ASSERT_EQ(manager.assetbundleInfoList.size(), 1u);
  ASSERT_EQ(manager.assetInfoList.size(), 1u);
  EXPECT_EQ(manager.assetInfoList[0].assetName, "map3");
  // Two bundle names and two asset names are refused, one log line each.
  EXPECT_EQ(Count("error what="), 4);
  EXPECT_EQ(manager.curState, State::LoadComplete);
  EXPECT_FALSE(std::filesystem::exists(data().parent_path() / "escape"));
  EXPECT_FALSE(std::filesystem::exists(data().parent_path() / "escape.assetbundle"));
}

TEST_F(AssetsManagerTest, OfflineOnlyTheServersDownloadsWait) {
  eng::Network::SetOffline(true);
  Manifest({kStage});
  Serve(kStage);
  AssetsManager& vorn = Manager(Server::Vorn);
  ASSERT_TRUE(Settle(vorn));
  EXPECT_EQ(vorn.curState, State::DownLoad);
  EXPECT_EQ(server_.TotalRequests(), 0);
  EXPECT_TRUE(LogHas("reason=\"no network\""));
  // Removed before the second manager starts, so that only one works on the data folder.
  eng::World::Instance().DestroyImmediate(vorn.gameObject());

  // The shipped copies are on the device: an offline first start still gets them.
  Write(streaming() / "stage.assetbundle", BundleBytes(kStage));
  AssetsManager& local = Manager(Server::Local);
  ASSERT_TRUE(Settle(local));
  EXPECT_EQ(local.curState, State::LoadComplete);
  EXPECT_EQ(Read(data() / "stage"), "1.0\n");
  EXPECT_EQ(server_.TotalRequests(), 0);
}

TEST_F(AssetsManagerTest, ARetryWhileAPassRunsDoesNothing) {
  Manifest({kStage});
  server_.HoldHalfWay(BundlePath("stage"), BundleBytes(kStage));
  AssetsManager& manager = Manager();
  // A request in hand proves that the pass is under way, and the held answer keeps it there while
  // Init is started twice more.
  ASSERT_TRUE(RunUntil([&] { return manager.GetDownLoadWWW() != nullptr; }));
  manager.StartRoutine(manager.Init());
  manager.StartRoutine(manager.Init());
  Frames(3);
  // The extra starts neither add to the count nor reset it.
  EXPECT_EQ(manager.needDownLoadCount, 1);
  server_.Release(BundlePath("stage"));
  ASSERT_TRUE(Settle(manager));
  EXPECT_EQ(manager.curState, State::LoadComplete);
  EXPECT_EQ(manager.needDownLoadCount, 0);
  EXPECT_EQ(server_.RequestCount(BundlePath("stage")), 1);
  EXPECT_EQ(Count("bundle download name=stage"), 1);
  EXPECT_EQ(Count("bundle load asset=map3"), 1);
}

TEST_F(AssetsManagerTest, AStoredBundleDamagedOnTheDiskIsFetchedAgain) {
  Manifest({kStage});
  Store(kStage, "1.0");
  // The version file still reads 1.0, so the check passes and the damage shows only when the
  // bundle is opened.
  Write(data() / "stage.assetbundle", "damaged");
  Serve(kStage);
  AssetsManager& manager = Manager();
  ASSERT_TRUE(Settle(manager));
  EXPECT_EQ(manager.curState, State::DownLoad);
  // With the version file gone, the next pass finds the bundle out of date; that is why the retry
  // downloads it.
  EXPECT_FALSE(Exists("stage"));
  manager.StartRoutine(manager.Init());
  ASSERT_TRUE(Settle(manager));
  EXPECT_EQ(manager.curState, State::LoadComplete);
  EXPECT_EQ(server_.RequestCount(BundlePath("stage")), 1);
}

TEST_F(AssetsManagerTest, AManifestWithoutAssetsCompletesAtOnce) {
  Manifest({});
  int completions = 0;
  AssetsManager& manager = Manager();
  const auto completion = manager.SubscribeDownLoadComplete([&] { ++completions; });
  ASSERT_TRUE(Settle(manager));
  EXPECT_EQ(manager.curState, State::LoadComplete);
  // Subscribers are told once even though no asset was opened.
  EXPECT_EQ(completions, 1);
}

TEST_F(AssetsManagerTest, TheOpeningRequestOfEachAssetIsAnnounced) {
  Manifest({kStage});
  Store(kStage, "1.0");
  std::vector<std::string> urls;
  AssetsManager& manager = Manager();
  const auto announced = manager.SubscribeChangeLoadWWW(
      [&](std::shared_ptr<eng::WebRequest> r) { urls.push_back(r->url()); });
  ASSERT_TRUE(Settle(manager));
  // One request per asset, though both assets lie in the same bundle file.
  ASSERT_EQ(urls.size(), 2u);
  EXPECT_EQ(urls[0], eng::FileUrl(data() / "stage.assetbundle"));
  EXPECT_EQ(manager.GetLoadWWW(), nullptr);  // let go once read
}

}  // namespace
}  // namespace wf
