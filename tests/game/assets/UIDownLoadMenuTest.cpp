/*
 * Plays the download screen from loading its scene to the main menu, with the manager fetching
 * behind it. A test writes the manifest, sets up the server or the network switch, calls Open and
 * then reads the labels, the bar and the dialog from the scene. The dialog appears after a pass
 * that ended without success; its retry starts the check again about a second later, which is why
 * the timed waits matter.
 */
#include "game/assets/UIDownLoadMenu.h"

#include <gtest/gtest.h>

#include <set>
#include <stdexcept>

#include "AssetsFixture.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scenes.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/assets/AssetsManager.h"
#include "game/assets/DownloadTexts.h"

namespace wf {
namespace {

using State = AssetsManager::State;

// The download screen as the game opens it: the "download" scene over the test's manifest,
// fetching from the test server.
class UIDownLoadMenuTest : public testing::AssetsFixture {
 protected:
  void Open() {
    // Set before the scene loads, so the bundles are fetched from the addresses in the manifest,
    // which Manifest points at the test server.
    AssetSettings::bundleServer = AssetSettings::kManifestAddresses;
    eng::Scenes::Load(GameSetting::level_download);
    Frames(1);
    ASSERT_NE(AssetsManager::Instance(), nullptr);
  }
  static std::string TextAt(const char* path) {
    return eng::GameObject::Require(path).RequireComponent<eng::Text>().text();
  }
  static std::string PackCount() { return TextAt("Canvas/UI/band/packCount"); }
  static std::string Progress() { return TextAt("Canvas/UI/band/progress"); }
  // Searches the world on each call, so the result is right after a scene change too. It returns a
  // reference, so a missing screen throws.
  static UIDownLoadMenu& Screen() {
    auto* menu = eng::World::Instance().FindObjectOfType<UIDownLoadMenu>();
    if (!menu) throw std::runtime_error("no download screen");
    return *menu;
  }
  static bool DialogShown() { return Screen().dialogGameObj->activeSelf(); }
  static void Press(const char* button) {
    eng::GameObject& dialog = *Screen().dialogGameObj;
    dialog.transform()
        .Find(std::string("panel/") + button)
        ->gameObject()
        .RequireComponent<eng::Button>()
        .Press();
  }
  static float Bar() {
    return eng::GameObject::Require("Canvas/UI/band/bar/fill")
        .RequireComponent<eng::Image>()
        .GetFillAmount();
  }
  bool InMainMenu() const { return eng::Scenes::ActiveSceneId() == GameSetting::level_mainMenu; }
  // Every pack and progress text the screen showed, frame by frame and as the last assets
  // opened, until the main menu.
  std::vector<std::pair<std::string, std::string>> TextsUntilTheMenu() {
    std::vector<std::pair<std::string, std::string>> seen;
    auto note = [&] {
      const std::pair<std::string, std::string> now{PackCount(), Progress()};
      // Neighbouring equal pairs are stored once, so the list shows changes rather than frames.
      if (seen.empty() || seen.back() != now) seen.push_back(now);
    };
    Frames(1);  // after the screen's own handler, which writes the last texts
    const eng::Subscription last = AssetsManager::Instance()->SubscribeDownLoadComplete(note);
    RunUntil([&] {
      // The check comes before note, which reads labels of the download screen and must not run
      // once the menu is open.
      if (InMainMenu()) return true;
      note();
      return false;
    });
    return seen;
  }
};

TEST_F(UIDownLoadMenuTest, WithNothingToDownloadItCountsTheOpenedAssetsThenOpensTheMenu) {
  const Bundle stage{"stage", "1.0", {"map3", "bgm3", "boss"}, ""};
  Manifest({stage});
  Store(stage, "1.0");
  Open();
  const auto seen = TextsUntilTheMenu();
  ASSERT_TRUE(InMainMenu());
  ASSERT_GE(seen.size(), 3u);
  EXPECT_EQ(seen.front(), std::make_pair(std::string(), std::string()));
  std::set<std::string> counters;
  for (const auto& [pack, progress] : seen) {
    EXPECT_EQ(pack.find("packets:"), std::string::npos) << pack;
    if (!pack.empty()) {
      // A search with rfind from position 0 matches only at the start, so this tests the prefix.
      EXPECT_EQ(pack.rfind("Extracting\u2026\u2026    pack:", 0), 0u) << pack;
      counters.insert(pack);
    }
  }
  // The total counts the three assets, not the one bundle. Later counts may pass between two
  // frames, so only the first is demanded.
  EXPECT_TRUE(counters.count("Extracting\u2026\u2026    pack:0/3"))
      << ::testing::PrintToString(seen);
  EXPECT_EQ(seen.back().second, "Load complete!");
  EXPECT_EQ(Count("scene.load id=0 "), 1);  // the menu opens once
  EXPECT_EQ(server_.TotalRequests(), 0);
}

TEST_F(UIDownLoadMenuTest, HalfWayThroughTheSecondOfThreeDownloads) {
  const std::vector<Bundle> bundles = {
      {"a", "1", {"a1"}, ""}, {"b", "1", {"b1"}, ""}, {"c", "1", {"c1"}, ""}};
  Manifest(bundles);
  Serve(bundles[0]);
  // Bundle a finishes, b stops at half and c has to wait behind it, which gives 1 of 3 and 50%.
  server_.HoldHalfWay(BundlePath("b"), BundleBytes(bundles[1]));
  Serve(bundles[2]);
  Open();
  ASSERT_TRUE(RunUntil([&] { return PackCount() == "packets:1/3" && Progress() == "50%"; }))
      << PackCount() << " " << Progress();
  EXPECT_NEAR(Bar(), 0.5f, 0.001f);
  server_.Release(BundlePath("b"));
  const auto seen = TextsUntilTheMenu();
  ASSERT_TRUE(InMainMenu());
  EXPECT_EQ(Count("scene.load id=0 "), 1);
}

TEST_F(UIDownLoadMenuTest, PercentagesAreTruncated) {
  struct Case {
    float progress;
    const char* text;
  };
  // Cut, not rounded: 0.999 gives 99%, not 100%. Values outside 0 to 1 end at the nearer limit, so
  // 1.5 gives 100% and -1 gives 0%.
  for (const Case& c : {Case{0, "0%"}, Case{0.5f, "50%"}, Case{0.999f, "99%"}, Case{1, "100%"},
                        Case{1.5f, "100%"}, Case{-1, "0%"}}) {
    EXPECT_EQ(DownloadTexts::Percent(c.progress), c.text) << c.progress;
  }
  EXPECT_EQ(DownloadTexts::Packets(1, 3), "packets:1/3");
  EXPECT_EQ(DownloadTexts::Packs(4), "pack4/4");
}

TEST_F(UIDownLoadMenuTest, OfflineTheDialogShowsWithinASecondAndARetryBringsItBack) {
  eng::Network::SetOffline(true);
  const Bundle stage{"stage", "1.0", {"map3"}, ""};
  Manifest({stage});
  Serve(stage);
  Open();
  RunSeconds(1.05);
  EXPECT_TRUE(DialogShown());
  EXPECT_EQ(AssetsManager::Instance()->curState, State::DownLoad);

  Press("btn_retry");
  Frames(1);
  EXPECT_FALSE(DialogShown());
  RunSeconds(0.5);
  EXPECT_FALSE(DialogShown());
  // Half a second after the retry the new check has not begun, so the log holds only the first
  // pass.
  EXPECT_EQ(Count("bundle state state=DownLoad\n"), 1);
  RunSeconds(1.6);  // the check a second after the retry, then the next network check
  // By now 2.1 seconds have passed since the retry: the check has logged a second DownLoad and the
  // dialog is back.
  EXPECT_EQ(Count("bundle state state=DownLoad\n"), 2);
  EXPECT_TRUE(DialogShown());
  EXPECT_EQ(server_.TotalRequests(), 0);

  eng::Network::SetOffline(false);
  Press("btn_retry");
  ASSERT_TRUE(RunUntil([&] { return InMainMenu(); }));
  EXPECT_EQ(Count("scene.load id=0 "), 1);
}

TEST_F(UIDownLoadMenuTest, FailedDownloadsOnALiveNetworkBringTheDialogToo) {
  const Bundle stage{"stage", "1.0", {"map3"}, ""};
  Manifest({stage});
  server_.Fail(BundlePath("stage"), 503);
  Open();
  ASSERT_TRUE(RunUntil([&] { return LogHas("download fail"); }));
  // Counted from the logged failure, since the request takes real time of its own.
  RunSeconds(1.05);
  EXPECT_TRUE(DialogShown());
  EXPECT_TRUE(LogHas("reason=\"HTTP 503\""));
}

TEST_F(UIDownLoadMenuTest, NoDialogWhileACheckRunsAndNoSecondCheck) {
  const Bundle stage{"stage", "1.0", {"map3"}, ""};
  Manifest({stage});
  server_.HoldHalfWay(BundlePath("stage"), BundleBytes(stage));
  Open();
  ASSERT_TRUE(RunUntil([&] { return Progress() == "50%"; }));
  eng::Network::SetOffline(true);
  // Offline, the dialog would come up within about a second; twice that without one shows that the
  // running download holds it back.
  RunSeconds(2.1);
  EXPECT_FALSE(DialogShown());
  Screen().ReLine();  // ignored while the check runs
  RunSeconds(1.1);
  EXPECT_EQ(Count("bundle state state=DownLoad\n"), 1);
  server_.Release(BundlePath("stage"));
  ASSERT_TRUE(RunUntil([&] { return InMainMenu(); }));
  EXPECT_EQ(server_.RequestCount(BundlePath("stage")), 1);
}

TEST_F(UIDownLoadMenuTest, HintsRotateAndAnEmptyHintListShowsNone) {
  const Bundle stage{"stage", "1.0", {"map3"}, ""};
  Manifest({stage});
  eng::Network::SetOffline(true);  // stays on the screen
  Open();
  Frames(1);
  const std::string first = TextAt("Canvas/UI/band/tip");
  EXPECT_TRUE(first == "Hint one." || first == "Hint two.") << first;

  // Leaves the scene so that loading it again builds a new screen, which then reads the emptied
  // hints.
  eng::Scenes::Load(GameSetting::level_mainMenu);
  Frames(1);
  Tips({});
  eng::Scenes::Load(GameSetting::level_download);
  Frames(2);
  RunSeconds(1.1);
  EXPECT_EQ(TextAt("Canvas/UI/band/tip"), "");
  EXPECT_FALSE(LogHas("fault "));
  EXPECT_TRUE(LogHas("holds no tip"));
  EXPECT_TRUE(DialogShown());
}

TEST_F(UIDownLoadMenuTest, QuitEndsTheProgram) {
  Manifest({{"stage", "1.0", {"map3"}, ""}});
  eng::Network::SetOffline(true);
  Open();
  ASSERT_TRUE(RunUntil([&] { return DialogShown(); }));
  Press("btn_quit");
  // The press leaves a request that can be read here; the process itself runs on.
  EXPECT_TRUE(eng::Application::quitRequested());
}

TEST_F(UIDownLoadMenuTest, ComingBackAfterEverythingOpenedGoesOnToTheMenu) {
  Manifest({});
  Open();
  ASSERT_TRUE(RunUntil([&] { return InMainMenu(); }));
  eng::Scenes::Load(GameSetting::level_download);
  Frames(2);
  ASSERT_TRUE(RunUntil([&] { return InMainMenu(); }));
  // One menu load per visit: the second visit has to reach it again, although nothing is left to
  // fetch or open.
  EXPECT_EQ(Count("scene.load id=0 "), 2);
}

}  // namespace
}  // namespace wf
