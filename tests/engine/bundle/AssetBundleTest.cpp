/*
 * Builds small bundles in memory with a writer and opens them again through the reader, so the two
 * are checked against each other. The cases go from a plain round trip, through input that must be
 * refused, to an entry with one changed byte. A failing open or load returns null and leaves the
 * reason in the caller's error string, where several tests look for a fragment of the message.
 * Further tests compare two SHA-256 implementations, and mount loaded assets over shipped files in
 * the process-wide resources, which the fixture restores after each test.
 */
#include "engine/bundle/AssetBundle.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/bundle/BundleWriter.h"
#include "engine/bundle/Digest.h"
#include "engine/bundle/Sha256.h"
#include "engine/core/Resources.h"
#include "support/Noise.h"
#include "support/TempFolder.h"

namespace {

namespace fs = std::filesystem;

using test::Noise;

// A bundle of two assets: a picture, and a fighter of two frames with a text beside them.
std::string StageBundle() {
  // The tests count on this order: map3 is added first and so comes back as the main asset, and
  // the fighter's files keep the order in which they were added.
  eng::BundleWriter writer;
  writer.Add("map3", "Sprites/Maps/map3.png", "map picture");
  writer.Add("fighter2004", "Sprites/Fighters/2004/idle_0.png", "frame 0");
  writer.Add("fighter2004", "Sprites/Fighters/2004/idle_1.png", "frame 1");
  writer.Add("fighter2004", "xml/queen.xml", "<Infos/>");
  return writer.Finish();
}

std::vector<std::string> Names(const eng::BundleAsset& asset) {
  std::vector<std::string> names;
  for (const auto& file : asset.files()) names.push_back(file.name);
  return names;
}

TEST(AssetBundleTest, AssetsComeInArchiveOrderWithTheirFiles) {
  std::string error;
  auto bundle = eng::AssetBundle::OpenBytes(StageBundle(), error);
  ASSERT_TRUE(bundle) << error;
  EXPECT_EQ(bundle->assetNames(), (std::vector<std::string>{"map3", "fighter2004"}));
  auto fighter = bundle->LoadAsset("fighter2004", error);
  ASSERT_TRUE(fighter) << error;
  EXPECT_EQ(Names(*fighter),
            (std::vector<std::string>{"Sprites/Fighters/2004/idle_0.png",
                                      "Sprites/Fighters/2004/idle_1.png", "xml/queen.xml"}));
  EXPECT_EQ(*fighter->files()[1].bytes, "frame 1");
  auto main = bundle->LoadMainAsset(error);
  ASSERT_TRUE(main) << error;
  EXPECT_EQ(main->name(), "map3");

  // An unknown name gives null, not an exception, and the error quotes the name that was asked
  // for.
  EXPECT_EQ(bundle->LoadAsset("map2", error), nullptr);
  EXPECT_NE(error.find("no asset 'map2'"), std::string::npos) << error;

  bundle->Unload();  // what was loaded stays
  EXPECT_EQ(*fighter->files()[0].bytes, "frame 0");
  // map3 was loaded as the main asset a moment ago, so null here comes from the unloading and not
  // from a wrong name.
  EXPECT_EQ(bundle->LoadAsset("map3", error), nullptr);
}

TEST(AssetBundleTest, ABundleFileOpensLikeItsBytes) {
  const test::TempFolder folder("wf-bundle");
  const fs::path file = folder / "stage.assetbundle";
  // The stream is a temporary, closed and flushed at the end of this statement, so the file is
  // complete before it is opened as a bundle. Binary mode keeps newline translation away from the
  // archive's bytes.
  std::ofstream(file, std::ios::binary) << StageBundle();
  std::string error;
  auto bundle = eng::AssetBundle::OpenFile(file, error);
  ASSERT_TRUE(bundle) << error;
  auto map = bundle->LoadAsset("map3", error);
  // Removed after the load but before the bytes are compared, so the asset must have them in
  // memory by now.
  fs::remove(file);
  ASSERT_TRUE(map) << error;
  EXPECT_EQ(*map->files()[0].bytes, "map picture");
  EXPECT_EQ(eng::AssetBundle::OpenFile(file, error), nullptr);  // gone now
}

TEST(AssetBundleTest, WhatIsNotABundleIsRefusedWithAReason) {
  const std::string whole = StageBundle();
  // The last input is the first half of a real bundle. A zip archive ends with the record that
  // leads to its directory, so the cut takes away what a reader needs first.
  const std::string inputs[] = {"", "garbage that is no zip archive", Noise(4096, 3),
                                whole.substr(0, whole.size() / 2)};
  for (const std::string& input : inputs) {
    // Declared anew for each input, so a message left by the one before cannot satisfy the check
    // below.
    std::string error;
    EXPECT_EQ(eng::AssetBundle::OpenBytes(input, error), nullptr) << input.size();
    EXPECT_FALSE(error.empty());
  }
}

TEST(AssetBundleTest, EntryNamesThatClimbOutOfTheResourcesRefuseTheBundle) {
  struct Case {
    const char* asset;
    const char* file;
  };
  // Asset names and file names are both checked. "Sprites/../../b" begins inside a folder but goes
  // down one level and up two, so it ends above its start; a backslash and a doubled slash are
  // refused even without any "..".
  const Case cases[] = {{"..", "x.png"},          {"", "abs/x.png"},   {"a", "../b.png"},
                        {"a", "Sprites/../../b"}, {"a", "Sprites\\b"}, {"a", "Sprites//b"}};
  for (const Case& c : cases) {
    eng::BundleWriter writer;
    // A good entry comes first, so the test shows that one bad name refuses the whole bundle and
    // is not merely skipped.
    writer.Add("fine", "Sprites/fine.png", "ok");
    writer.Add(c.asset, c.file, "bad");
    std::string error;
    EXPECT_EQ(eng::AssetBundle::OpenBytes(writer.Finish(), error), nullptr)
        << c.asset << "/" << c.file;
    EXPECT_NE(error.find("entry name"), std::string::npos) << error;
  }
}

TEST(AssetBundleTest, ArchivesOverTheLimitsAreRefused) {
  eng::BundleWriter writer;
  writer.Add("zeros", "a.bin", std::string(600000, '\0'));  // packs to a few hundred bytes
  writer.Add("zeros", "b.bin", std::string(600000, '\0'));
  const std::string bytes = writer.Finish();
  ASSERT_LT(bytes.size(), 10000u);
  std::string error;
  // The same bytes open under the default limits, so each refusal below is due to the one limit it
  // sets.
  EXPECT_TRUE(eng::AssetBundle::OpenBytes(bytes, error)) << error;
  EXPECT_EQ(eng::AssetBundle::OpenBytes(bytes, error, {.maxEntries = 1}), nullptr);
  // Each file alone stays under 1000000 bytes, but the two together unpack to 1200000, so the
  // limit has to count the sum.
  EXPECT_EQ(eng::AssetBundle::OpenBytes(bytes, error, {.maxUnpackedBytes = 1000000}), nullptr);
  EXPECT_NE(error.find("unpacks to more than"), std::string::npos) << error;
}

TEST(AssetBundleTest, ADamagedEntryFailsToLoadAndTheOthersStillDo) {
  eng::BundleWriter writer;
  writer.Add("noise", "n.bin", Noise(20000, 1));
  writer.Add("clean", "c.txt", "clean");
  std::string bytes = writer.Finish();
  // XOR with a nonzero mask is certain to change the byte, whatever value it had.
  bytes[2000] = static_cast<char>(bytes[2000] ^ 0x5a);  // inside the noise's data
  std::string error;
  // Opening still succeeds: damage in an entry's data comes to light only when that asset is
  // loaded, which is why the other asset stays usable.
  auto bundle = eng::AssetBundle::OpenBytes(bytes, error);
  ASSERT_TRUE(bundle) << error;
  EXPECT_EQ(bundle->LoadAsset("noise", error), nullptr);
  EXPECT_NE(error.find("damaged"), std::string::npos) << error;
  EXPECT_TRUE(bundle->LoadAsset("clean", error)) << error;
}

TEST(AssetBundleTest, TheSameAssetsMakeTheSameBytes) {
  // Each call uses a writer of its own, so equal bytes mean the output depends on what was added
  // and not on something that changes from call to call.
  EXPECT_EQ(StageBundle(), StageBundle());
}

TEST(DigestTest, Sha256OfKnownTexts) {
  EXPECT_EQ(eng::Sha256Hex("abc"),
            "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
  EXPECT_EQ(eng::Sha256Hex(""), "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855");
  // The expected digest may be in capitals and have blanks or a line end around it.
  EXPECT_TRUE(eng::MatchesSha256(
      "abc", " BA7816BF8F01CFEA414140DE5DAE2223B00361A396177A9CB410FF61F20015AD\n"));
  EXPECT_FALSE(eng::MatchesSha256("abd", eng::Sha256Hex("abc")));
  EXPECT_FALSE(eng::MatchesSha256("abc", ""));
}

// The engine's own SHA-256 (the browser's build) gives the platform's digest at every length
// around the block and padding edges, and on a text of a million bytes.
TEST(DigestTest, TheEnginesOwnSha256AgreesWithThePlatformsDigest) {
  const auto hex = [](std::string_view bytes) {
    std::string text;
    // Room for two hex digits and the terminating null. The "%02x" keeps a leading zero, so 5
    // becomes "05" and the text has two characters for every byte.
    char pair[3];
    for (const std::uint8_t byte : eng::Sha256(bytes)) {
      std::snprintf(pair, sizeof pair, "%02x", byte);
      text += pair;
    }
    return text;
  };
  std::string bytes;
  // The text grows by one byte a round. At 55 bytes the end mark and the 8-byte length still fit
  // the 64-byte block, at 56 they need another one; 119 and 120, and 183 and 184, repeat that
  // edge.
  for (int n = 0; n <= 200; ++n) {
    ASSERT_EQ(hex(bytes), eng::Sha256Hex(bytes)) << n << " bytes";
    bytes += static_cast<char>(n * 37 + 11);
  }
  EXPECT_EQ(hex(std::string(1000000, 'a')),
            "cdc76e5c9914fb9281a1c7e284d73e67f1809a48a497200e046d39ccc7112cd0");
}

// The engine's resources serve what a bundle's assets mount, over shipped files.
class BundleResourcesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    root_ = folder_.path();
    fs::create_directories(root_ / "xml");
    fs::create_directories(root_ / "Audio/BGM");
    // One test mounts other text under this same name, so what is read back tells which of the two
    // wins.
    std::ofstream(root_ / "xml/queen.xml") << "<shipped/>";
    for (const char* name : {"bgm0.wav", "bgm1.wav", "bgm2.wav"})
      std::ofstream(root_ / "Audio/BGM" / name) << "RIFF";
    eng::Resources::SetRoot(root_);
  }
  void TearDown() override {
    // Mounts and root belong to the whole process; left in place, they would let later tests in
    // this program see this test's files.
    eng::Resources::UnmountAll();
    eng::Resources::SetRoot(eng::Resources::BesideExecutable());
  }
  // Its own folder: the web's test programs all run as process 42, side by side.
  const test::TempFolder folder_{"wf-bundle-res"};
  fs::path root_;
};

TEST_F(BundleResourcesTest, MountedAssetsAreFoundListedAndHideShippedFiles) {
  eng::BundleWriter writer;
  writer.Add("bgm3", "Audio/BGM/bgm3.wav", "RIFF three");
  writer.Add("queen", "xml/queen.xml", "<mounted/>");
  std::string error;
  auto bundle = eng::AssetBundle::OpenBytes(writer.Finish(), error);
  ASSERT_TRUE(bundle) << error;
  const auto generation = eng::Resources::MountGeneration();
  EXPECT_EQ(eng::Resources::LoadText("xml/queen"), "<shipped/>");
  for (const std::string& name : bundle->assetNames()) bundle->LoadAsset(name, error)->Mount();
  EXPECT_GT(eng::Resources::MountGeneration(), generation);

  EXPECT_EQ(eng::Resources::LoadText("xml/queen"), "<mounted/>");
  // bgm3 exists only as a mount and the other three only on disk; the listing merges both and
  // leaves out the extensions.
  EXPECT_EQ(eng::Resources::ListFolder("Audio/BGM", {".wav"}),
            (std::vector<std::string>{"Audio/BGM/bgm0", "Audio/BGM/bgm1", "Audio/BGM/bgm2",
                                      "Audio/BGM/bgm3"}));
  // No .ogg of this name exists, so the search goes on to .wav. Locate sees mounts, while Find
  // further down does not.
  auto entry = eng::Resources::Locate("Audio/BGM/bgm3", {".ogg", ".wav"});
  ASSERT_TRUE(entry);
  EXPECT_TRUE(entry->mounted());
  EXPECT_EQ(entry->extension(), ".wav");
  EXPECT_EQ(eng::Resources::ReadAll(*entry), "RIFF three");
  EXPECT_FALSE(eng::Resources::Find("Audio/BGM/bgm3", {".wav"}));  // no such file
}

TEST_F(BundleResourcesTest, UnsafeNamesAreNeitherMountedNorLookedUp) {
  auto bytes = std::make_shared<const std::string>("x");
  for (const char* name : {"", "/etc/passwd", "../up.png", "a/../../b.png", "a\\b.png"}) {
    EXPECT_FALSE(eng::Resources::Mount(name, bytes)) << name;
  }
  EXPECT_FALSE(eng::Resources::Locate("../xml/queen", {".xml"}));
  // This path would lead back to xml/queen, which exists, so it is the ".." itself that gets it
  // refused.
  EXPECT_FALSE(eng::Resources::HasText("xml/../xml/queen"));
}

}  // namespace
