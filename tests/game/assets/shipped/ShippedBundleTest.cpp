// The game's own bundle as the build ships it: the fourth stage's map, music and Lotus Queen
// art are only in the bundle, and the game opens them from there on a fresh start, offline
// too, and in a build that cannot download (the browser's). These tests need no server, so the
// web build runs them as well.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <thread>

#include "engine/audio/AudioClip.h"
#include "engine/bundle/AssetBundle.h"
#include "engine/bundle/Digest.h"
#include "engine/core/Resources.h"
#include "engine/core/Scenes.h"
#include "engine/files/Files.h"
#include "engine/web/FileWebBackend.h"
#include "engine/web/Network.h"
#include "engine/web/WebRequest.h"
#include "game/assets/AssetManifest.h"
#include "game/assets/AssetSettings.h"
#include "game/assets/KeptBundles.h"
#include "game/level/GameManager.h"
#include "game/level/LevelTestSupport.h"

namespace wf {
namespace {

constexpr const char* kStageBundle = "lotus_palace";
const char* const kBundled[] = {
    "Sprites/Maps/map3.png", "Audio/BGM/bgm3.wav", "Sprites/Fighters/2004/idle_0.png",
    "Sprites/Fighters/2004/dead_1.png", "Sprites/Effects/boss2004_0.png"};

class ShippedBundleTest : public testing::DataDirFixture {
 protected:
  void SetUp() override {
    DataDirFixture::SetUp();
    eng::Resources::SetRoot(eng::Resources::BesideExecutable());
    AssetSettings::Reset();
  }
  void TearDown() override {
    eng::Resources::UnmountAll();
    KeptBundles::Reset();
    eng::AudioClip::ClearCache();
    eng::Network::SetOffline(false);
    eng::WebRequest::UseBackend(nullptr);
    AssetSettings::Reset();
    DataDirFixture::TearDown();
  }
  static std::filesystem::path ShippedFile() {
    return eng::files::StreamingAssetsPath() / (std::string(kStageBundle) + ".assetbundle");
  }
  // Runs frames until the main menu is open (or gives up after 600).
  void UntilTheMainMenu() {
    for (int i = 0; i < 600 && eng::Scenes::ActiveSceneId() != GameSetting::level_mainMenu; ++i) {
      Frames(1);
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
  }
  static bool Loose(const std::string& file) {
    return std::filesystem::exists(eng::Resources::Root() / file);
  }
};

TEST_F(ShippedBundleTest, TheManifestNamesTheShippedBundleWithItsDigestAndAssets) {
  const auto bundles = AssetManifest::Read();
  auto it = std::find_if(bundles.begin(), bundles.end(),
                         [](const auto& b) { return b.info.bundleName == kStageBundle; });
  ASSERT_NE(it, bundles.end());
  EXPECT_EQ(it->info.url.rfind("https://", 0), 0u) << it->info.url;
  ASSERT_TRUE(eng::files::FileExists(ShippedFile()));
  EXPECT_TRUE(eng::MatchesSha256(eng::files::ReadFile(ShippedFile()), it->info.sha256));

  std::string error;
  auto bundle = eng::AssetBundle::OpenFile(ShippedFile(), error);
  ASSERT_TRUE(bundle) << error;
  EXPECT_EQ(bundle->assetNames(), it->assetNames);
  std::vector<std::string> files;
  for (const std::string& name : bundle->assetNames()) {
    const auto asset = bundle->LoadAsset(name, error);
    ASSERT_TRUE(asset) << error;
    for (const auto& file : asset->files()) files.push_back(file.name);
  }
  for (const char* file : kBundled) {
    EXPECT_NE(std::find(files.begin(), files.end(), file), files.end()) << file;
    EXPECT_FALSE(Loose(file)) << file << " ships outside the bundle too";
  }
  EXPECT_TRUE(Loose("Sprites/Maps/map2.png"));  // the other stages stay among the files
}

TEST_F(ShippedBundleTest, AFreshStartOfflineOpensTheMenuAndTheLastStagePlaysWithItsArtAndMusic) {
  eng::Network::SetOffline(true);
  eng::Scenes::Load(GameSetting::level_download);
  UntilTheMainMenu();
  ASSERT_EQ(eng::Scenes::ActiveSceneId(), GameSetting::level_mainMenu) << LogText();
  for (const char* asset : {"map3", "bgm3", "fighter2004", "boss2004"}) {
    EXPECT_TRUE(LogHas(std::string("bundle load asset=") + asset + "\n")) << asset;
  }
  for (const char* file : kBundled) EXPECT_TRUE(eng::Resources::IsMounted(file)) << file;

  for (int level : {10, 11, 12}) {
    SCOPED_TRACE(level);
    GameSetting::curLevelId = level;
    eng::Scenes::Load(GameSetting::level_play);
    Frames(3);
    GameManager* manager = GameManager::Instance();
    ASSERT_NE(manager, nullptr);
    EXPECT_TRUE(LogHas("level.start id=" + std::to_string(level)));
    EXPECT_EQ(manager->myMapId, 3);
    ASSERT_NE(manager->_gameing, nullptr);
    EXPECT_EQ(manager->_gameing->path(), "Audio/BGM/bgm3");
    EXPECT_TRUE(manager->_gameing->file().empty());  // played from the bundle's bytes
  }
  EXPECT_FALSE(LogHas("error what=")) << LogText();
  EXPECT_FALSE(LogHas("fault ")) << LogText();
}

}  // namespace
}  // namespace wf

namespace wf {
namespace {

// A build whose requests read only its own files, asked for a bundle server: the download screen
// says once that it cannot download and opens the shipped bundle; the scrambled downloads' screen
// goes on to the main menu without its files.
TEST_F(ShippedBundleTest, ABuildThatCannotDownloadSaysSoOnceAndPlaysFromWhatItHas) {
  eng::WebRequest::UseBackend(std::make_unique<eng::FileWebBackend>());
  ASSERT_FALSE(eng::WebRequest::DownloadsAvailable());
  AssetSettings::bundleServer = "http://127.0.0.1:9";

  eng::Scenes::Load(GameSetting::level_download);
  UntilTheMainMenu();
  ASSERT_EQ(eng::Scenes::ActiveSceneId(), GameSetting::level_mainMenu) << LogText();
  EXPECT_EQ(LogCount("download fail "), 1) << LogText();
  EXPECT_TRUE(LogHas(eng::FileWebBackend::kUnavailable)) << LogText();
  EXPECT_TRUE(LogHas("bundle load asset=map3\n")) << LogText();
  EXPECT_TRUE(eng::Resources::IsMounted("Sprites/Maps/map3.png"));

  eng::Scenes::Load(GameSetting::level_scrambled);
  Frames(1);
  EXPECT_TRUE(LogHas("scene.load id=" + std::to_string(GameSetting::level_scrambled)));
  UntilTheMainMenu();
  ASSERT_EQ(eng::Scenes::ActiveSceneId(), GameSetting::level_mainMenu) << LogText();
  EXPECT_EQ(LogCount("download fail "), 2) << LogText();
  EXPECT_TRUE(LogHas("going on without 2 of the files")) << LogText();
  EXPECT_FALSE(eng::files::FileExists(eng::files::PersistentDataFolder() / "title.bytes"));
  EXPECT_FALSE(LogHas("fault ")) << LogText();
}

}  // namespace
}  // namespace wf
