/*
 * Covers the in-place xor that scrambles downloads and the screen that fetches and opens them. The
 * screen tests write the list and the served or stored files first, then Open loads the scene and
 * frames run until the main menu or the dialog appears. Files are kept scrambled on disk and
 * unscrambled for opening; a file that fails to arrive or to open is not kept, so a retry fetches
 * it again.
 */
#include "game/assets/QuilmAssets.h"

#include <gtest/gtest.h>

#include "AssetsFixture.h"
#include "engine/bundle/BundleAsset.h"
#include "engine/bundle/BundleWriter.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scenes.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/assets/AssetsHelper.h"

namespace wf {
namespace {

TEST(ScrambleTest, TheCyclicXorIsItsOwnInverseAndRepeatsTheKeyEveryFiveBytes) {
  const std::string key = "Lotus";
  std::string data = "ABCDEFGHIJKL";
  const std::string original = data;
  QuilmAssets::packXor(data.data(), static_cast<int>(data.size()), key);
  EXPECT_NE(data, original);
  EXPECT_EQ(data[5], static_cast<char>('F' ^ 'L'));  // byte 5 uses key byte 0 again
  // The last key byte, just before the key starts over at index 5.
  EXPECT_EQ(data[4], static_cast<char>('E' ^ 's'));
  QuilmAssets::packXor(data.data(), static_cast<int>(data.size()), key);
  EXPECT_EQ(data, original);

  // Lengths of zero and below leave the buffer alone.
  std::string empty;
  QuilmAssets::packXor(empty.data(), 0, key);
  EXPECT_EQ(QuilmAssets::Decryption(""), "");
  std::string untouched = "abc";
  QuilmAssets::packXor(untouched.data(), -1, key);
  EXPECT_EQ(untouched, "abc");
}

TEST(ScrambleTest, DecryptionUsesTheKeySettingAndLeavesItsInputAlone) {
  AssetSettings::Reset();
  EXPECT_EQ(AssetSettings::scrambleKey.size(), 5u);
  const std::string input = "some bundle bytes";
  const std::string once = QuilmAssets::Decryption(input);
  EXPECT_EQ(input, "some bundle bytes");
  EXPECT_EQ(QuilmAssets::Decryption(once), input);
  // The key is read at each call, so a new key changes the result.
  AssetSettings::scrambleKey = "Other";
  EXPECT_NE(QuilmAssets::Decryption(input), once);
  // The setting is static and would otherwise carry the other key into later tests.
  AssetSettings::Reset();
}

// The scrambled downloads' screen as the game opens it, over the test's list and server.
class QuilmAssetsTest : public testing::AssetsFixture {
 protected:
  // Packs a text and a 30000-byte filler, then scrambles the whole archive with the current key.
  // The noise is seeded by the name's length, so a second call yields the same bytes and can be
  // compared with the stored file.
  static std::string Scrambled(const std::string& asset) {
    eng::BundleWriter writer;
    writer.Add(asset, "xml/" + asset + ".txt", asset + " text");
    writer.Add(asset, "Filler/" + asset + ".bin", Noise(30000, asset.size()));
    std::string bytes = writer.Finish();
    QuilmAssets::packXor(bytes.data(), static_cast<int>(bytes.size()), AssetSettings::scrambleKey);
    return bytes;
  }
  void ServeScrambled(const std::string& asset) {
    server_.Serve(ScrambledPath(asset), Scrambled(asset));
  }
  void Open() {
    eng::Scenes::Load(GameSetting::level_scrambled);
    Frames(1);
    // A failed ASSERT only leaves this helper; the calling test runs on.
    ASSERT_NE(QuilmAssets::Instance(), nullptr);
  }
  bool InMainMenu() const { return eng::Scenes::ActiveSceneId() == GameSetting::level_mainMenu; }
  static bool DialogShown() { return QuilmAssets::Instance()->dialogGameObj->activeSelf(); }
  // The argument must name a child of the dialog's panel.
  static void Press(const char* button) {
    QuilmAssets::Instance()
        ->dialogGameObj->transform()
        .Find(std::string("panel/") + button)
        ->gameObject()
        .RequireComponent<eng::Button>()
        .Press();
  }
};

TEST_F(QuilmAssetsTest, MissingFilesAreDownloadedStoredAsReceivedThenAllOpen) {
  List({"title", "menu_bg"});
  ServeScrambled("title");
  ServeScrambled("menu_bg");
  Open();
  ASSERT_TRUE(RunUntil([&] { return InMainMenu(); }));
  EXPECT_EQ(Read(data() / "title.bytes"), Scrambled("title"));
  EXPECT_EQ(Read(data() / "menu_bg.bytes"), Scrambled("menu_bg"));
  ASSERT_NE(AssetsHelper::Instance(), nullptr);
  EXPECT_EQ(AssetsHelper::Instance()->GetAssetListCount(), 2);
  ASSERT_NE(AssetsHelper::Instance()->GetObjectByName("title"), nullptr);
  EXPECT_EQ(AssetsHelper::Instance()->GetObjectByName("none"), nullptr);
  EXPECT_EQ(eng::Resources::LoadText("xml/menu_bg"), "menu_bg text");
  EXPECT_EQ(Count("text=\"download assets start now!\""), 1);
  EXPECT_EQ(Count("text=\"downloading assets...\""), 2);  // once per download
  EXPECT_EQ(Count("text=\"download assets complete!\""), 1);
  EXPECT_EQ(Count("scene.load id=0 "), 1);
}

TEST_F(QuilmAssetsTest, WithEveryFilePresentNothingIsDownloaded) {
  List({"title", "menu_bg"});
  std::filesystem::create_directories(data());
  Write(data() / "title.bytes", Scrambled("title"));
  Write(data() / "menu_bg.bytes", Scrambled("menu_bg"));
  Open();
  ASSERT_TRUE(RunUntil([&] { return InMainMenu(); }));
  EXPECT_EQ(server_.TotalRequests(), 0);
  EXPECT_EQ(AssetsHelper::Instance()->GetAssetListCount(), 2);
  EXPECT_EQ(Count("text=\"downloading assets...\""), 0);
}

TEST_F(QuilmAssetsTest, AnEmptyListOpensNothingNeverCompletesAndTheScreenGoesOn) {
  List({});
  int completions = 0;
  Open();
  const auto completion =
      QuilmAssets::Instance()->SubscribeDownLoadComplete([&] { ++completions; });
  ASSERT_TRUE(RunUntil([&] { return InMainMenu(); }));
  EXPECT_EQ(completions, 0);
  // The subscription begins a frame after the load; the log also covers what happened in that
  // frame.
  EXPECT_FALSE(LogHas("download assets complete!"));
  EXPECT_EQ(AssetsHelper::Instance()->GetAssetListCount(), 0);
}

TEST_F(QuilmAssetsTest, FailedDownloadsLeaveNoFileAndTheDialogOffersARetryOrTheWayOn) {
  List({"title", "menu_bg", "broken"});
  // Three ways to fail: an error status, a body cut off half way, and a complete answer that is no
  // bundle once unscrambled.
  server_.Fail(ScrambledPath("title"), 500);
  server_.CloseHalfWay(ScrambledPath("menu_bg"), Scrambled("menu_bg"));
  server_.Serve(ScrambledPath("broken"), "not scrambled, not a bundle");
  Open();
  ASSERT_TRUE(RunUntil([&] { return DialogShown(); }));
  EXPECT_FALSE(QuilmAssets::Instance()->isChecking());
  EXPECT_FALSE(QuilmAssets::Instance()->isCompeled);
  for (const char* file : {"title.bytes", "menu_bg.bytes", "broken.bytes"}) {
    EXPECT_FALSE(Exists(file)) << file;
  }
  EXPECT_EQ(Count("download fail url="), 3);
  EXPECT_EQ(QuilmAssets::Instance()->www, nullptr);

  // Only two of the three are mended, so the retry ends in the dialog again.
  ServeScrambled("title");
  ServeScrambled("menu_bg");
  Press("btn_retry");
  // Pressing hides the dialog at once. If it were still up, the next wait would end immediately on
  // the old one.
  ASSERT_FALSE(DialogShown());
  ASSERT_TRUE(RunUntil([&] { return DialogShown(); }));
  EXPECT_TRUE(Exists("title.bytes"));
  EXPECT_EQ(QuilmAssets::Instance()->assetIndex, 2);  // counted afresh, not 4
  EXPECT_TRUE(DialogShown());                         // "broken" is still missing
  Press("btn_go_on");
  Frames(1);
  EXPECT_TRUE(InMainMenu());
}

TEST_F(QuilmAssetsTest, AStoredFileThatDoesNotOpenIsRemovedForTheRetry) {
  List({"title"});
  std::filesystem::create_directories(data());
  // The file is present, so the first pass requests nothing and fails only on opening; the single
  // request counted at the end is the retry's.
  Write(data() / "title.bytes", "damaged on the disk");
  ServeScrambled("title");
  Open();
  ASSERT_TRUE(RunUntil([&] { return DialogShown(); }));
  EXPECT_FALSE(Exists("title.bytes"));
  Press("btn_retry");
  ASSERT_TRUE(RunUntil([&] { return InMainMenu(); }));
  EXPECT_EQ(server_.RequestCount(ScrambledPath("title")), 1);
}

TEST_F(QuilmAssetsTest, TheSliderAndTextsFollowTheDownload) {
  List({"title"});
  server_.HoldHalfWay(ScrambledPath("title"), Scrambled("title"));
  Open();
  QuilmAssets& assets = *QuilmAssets::Instance();
  ASSERT_TRUE(RunUntil([&] { return assets.m_Progress->text() == "50%"; }));
  // Half a file does not count as a packet, so the text stays at 0 of 1.
  EXPECT_EQ(assets.m_Packet->text(), "packets:0/1");
  RunSeconds(3);  // eases towards the progress
  EXPECT_NEAR(assets.slider->value(), 0.5f, 0.01f);
  server_.Release(ScrambledPath("title"));
  // The menu is asked first: once it is open, the screen behind assets may be gone and must not be
  // read.
  ASSERT_TRUE(RunUntil([&] { return InMainMenu() || assets.isCompeled; }));
}

TEST_F(QuilmAssetsTest, NamesThatCouldLeaveTheDataFolderAreRefused) {
  List({"../escape", "a/b", "title"});
  ServeScrambled("title");
  Open();
  // Refused names do not enter the list, so only title remains to be fetched.
  ASSERT_EQ(QuilmAssets::Instance()->assetInfoList.size(), 1u);
  EXPECT_EQ(Count("error what="), 2);
  ASSERT_TRUE(RunUntil([&] { return InMainMenu(); }));
}

}  // namespace
}  // namespace wf
