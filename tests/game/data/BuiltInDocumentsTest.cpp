// The game's shipped documents: every one parses, carries the attributes its readers take, and
// holds the content the levels, shops and screens rely on.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/GameObject.h"
#include "engine/core/Prefabs.h"
#include "engine/core/Resources.h"
#include "engine/files/Files.h"
#include "game/assets/KeptBundles.h"
#include "game/data/XmlManager.h"
#include "game/data/XmlValue.h"
#include "game/level/Map.h"
#include "support/TempFolder.h"
#include "support/WorldFixture.h"

namespace fs = std::filesystem;

namespace wf {
namespace {

constexpr int kLevelCount = 13;  // the Training Yard (0) and four stages of three levels
// Limits for an enemy's posY. The top is the larger number, so a valid y lies between -2.0 and
// -0.5.
constexpr float kGroundTop = -0.5f;
constexpr float kGroundBottom = -2.0f;

// Integer division groups the levels in threes: 1 to 3 give stage 1, 4 gives (4 - 1) / 3 + 1 = 2,
// and 12 gives 4. Level 0 is handled apart and has stage 0.
int StageOf(int level) {
  return level == 0 ? 0 : (level - 1) / 3 + 1;
}

// Reads the shipped documents (beside the test program) and keeps saves in a private folder.
class BuiltInDocumentsTest : public ::testing::Test {
 protected:
  // The old root is kept before it is replaced, so that TearDown can put it back for other tests
  // in the same process. Saves go to the temporary folder, which keeps seeded copies out of the
  // player's real data.
  void SetUp() override {
    oldRoot_ = eng::Resources::Root();
    eng::Resources::SetRoot(eng::Resources::BesideExecutable());
    eng::files::SetPersistentDataPath(dataDir_);
  }
  void TearDown() override {
    eng::files::SetPersistentDataPath({});
    eng::Resources::SetRoot(oldRoot_);
  }

  // The rows keep their document alive, so a temporary document is safe to pass.
  static XmlNodeList Rows(const std::shared_ptr<pugi::xml_document>& doc, const std::string& path) {
    std::vector<pugi::xml_node> rows;
    for (const auto& hit : doc->select_nodes(path.c_str())) rows.push_back(hit.node());
    return XmlNodeList(doc, std::move(rows));
  }

  // Must stay declared above dataDir_: members are initialised in order of declaration, and
  // dataDir_ takes its path from this one.
  test::TempFolder folder_{"wf-docs"};
  const fs::path dataDir_ = folder_.path();
  fs::path oldRoot_;
};

// One row per document: where its rows are and the attributes its readers parse.
struct DocumentCase {
  std::string name;
  std::string nodePath;
  bool persistent;  // read through the store's seeded copy, else built-in only
  std::vector<const char*> ints;
  std::vector<const char*> floats;
  std::vector<const char*> texts;  // must not be empty
};

std::vector<DocumentCase> DocumentCases() {
  std::vector<DocumentCase> cases = {
      {"config", "/Infos/Info", true, {}, {}, {"Course", "JoyStick"}},
      {"HeroInfo",
       "/Infos/Info",
       true,
       {"hp", "mp", "atk", "def", "CHM", "CMM", "CAM", "CDM", "money"},
       {},
       {}},
      {"SkillInfo",
       "/Infos/skill",
       true,
       {"id", "BS", "LS", "CMV", "CT", "BM", "atkPoint"},
       {},
       {"name"}},
      {"DrugInfo",
       "/Infos/drug",
       true,
       {"id", "value", "BM"},
       {},
       {"name", "LS", "spriteName", "type"}},
      {"KnapsackInfo", "/Infos/grid", true, {"id", "childId", "count"}, {}, {}},
      {"levelLock", "/Infos/Info", true, {"id", "score"}, {}, {"name", "lock"}},
      {"MapInfo",
       "/Infos/Info",
       true,
       {"levelId", "time", "mapId", "music", "combo", "pctTime", "pctHp", "score"},
       {},
       {}},
      {"AssetBundles", "/Infos/bundle", false, {}, {}, {"url", "bundleName", "version", "size"}},
      {"AssetBundles", "/Infos/bundle/asset", false, {}, {}, {"assetName"}},
      {"Tips", "/Infos/Info", false, {}, {}, {"tip"}},
      {"url", "/Infos/Info", false, {}, {}, {"url", "assetName"}},
  };
  // Enemy rows sit under a separate element for each level, from level0 to level12, so each level
  // gets its own case and an empty level is reported by its path.
  for (int level = 0; level < kLevelCount; ++level) {
    cases.push_back({"EnemyList",
                     "/Infos/level" + std::to_string(level) + "/Info",
                     true,
                     {"enemyId", "hp", "atk", "addMoney"},
                     {"thinkTime", "atkRate", "skillRate", "posX", "posY"},
                     {}});
  }
  return cases;
}

TEST_F(BuiltInDocumentsTest, EveryDocumentParsesWithTheAttributesItsReadersTake) {
  for (const DocumentCase& c : DocumentCases()) {
    SCOPED_TRACE(c.name + " " + c.nodePath);
    XmlNodeList rows;
    // Saved documents go through GetXml, the way the game reads them, while the others are taken
    // straight from the built-in document.
    if (c.persistent) {
      ASSERT_NO_THROW(rows = XmlManager::GetXml(c.name, c.nodePath, false));
    } else {
      ASSERT_NO_THROW(rows = Rows(XmlManager::GetXmlDoc(c.name), c.nodePath));
    }
    // Without this a wrong path would give no rows and the loops below would pass without checking
    // anything.
    ASSERT_FALSE(rows.empty());
    for (const pugi::xml_node& row : rows) {
      SCOPED_TRACE(XmlValue::PathOf(row));
      for (const char* a : c.ints) EXPECT_NO_THROW(XmlValue::Int(row, a)) << a;
      for (const char* a : c.floats) EXPECT_NO_THROW(XmlValue::Float(row, a)) << a;
      for (const char* a : c.texts) EXPECT_NE(XmlValue::Text(row, a), "") << a;
    }
  }
}

TEST_F(BuiltInDocumentsTest, EveryShippedDocumentBeginsWithADeclaration) {
  const fs::path folder = eng::Resources::Root() / "xml";
  int count = 0;
  for (const auto& entry : fs::directory_iterator(folder)) {
    if (entry.path().extension() != ".xml") continue;
    SCOPED_TRACE(entry.path().filename().string());
    // Opened as binary so that the bytes are compared exactly as they are stored.
    std::ifstream in(entry.path(), std::ios::binary);
    std::string first;
    std::getline(in, first);
    // Searching backwards from position 0 can match only at the very start, so a blank line or a
    // byte order mark before the declaration fails.
    EXPECT_EQ(first.rfind("<?xml ", 0), 0u) << first;
    ++count;
  }
  // Guards against a folder without XML files, where the loop would check nothing.
  EXPECT_GT(count, 0);
}

TEST_F(BuiltInDocumentsTest, EveryLevelHasItsMapRowLockRowEnemiesAndLayout) {
  const auto map = Rows(XmlManager::GetXmlDoc("MapInfo"), "/Infos/Info");
  const auto locks = Rows(XmlManager::GetXmlDoc("levelLock"), "/Infos/Info");
  const auto enemies = XmlManager::GetXmlDoc("EnemyList");
  // The sizes are asserted first because the loop below indexes both lists by level.
  ASSERT_EQ(map.size(), static_cast<std::size_t>(kLevelCount));
  ASSERT_EQ(locks.size(), static_cast<std::size_t>(kLevelCount));
  for (int level = 0; level < kLevelCount; ++level) {
    SCOPED_TRACE(level);
    EXPECT_EQ(XmlValue::Int(map[level], "levelId"), level);
    EXPECT_EQ(XmlValue::Int(locks[level], "id"), level);  // level select binds row i to button i
    EXPECT_FALSE(Rows(enemies, "/Infos/level" + std::to_string(level) + "/Info").empty());
    EXPECT_NO_THROW(XmlManager::GetXmlDoc("level" + std::to_string(level)));
  }
}

TEST_F(BuiltInDocumentsTest, MapRowsFollowTheStages) {
  for (const pugi::xml_node& row : Rows(XmlManager::GetXmlDoc("MapInfo"), "/Infos/Info")) {
    const int level = XmlValue::Int(row, "levelId");
    SCOPED_TRACE(level);
    // Picture and music indexes start at 0 while stages start at 1: levels 1 to 3 give 0, level 4
    // gives 1 and level 12 gives 3. The max keeps level 0 from becoming -1.
    const int stageIndex = std::max(0, StageOf(level) - 1);  // the Training Yard dresses as stage 1
    EXPECT_EQ(XmlValue::Int(row, "mapId"), stageIndex);
    EXPECT_EQ(XmlValue::Int(row, "music"), stageIndex);
    EXPECT_GE(XmlValue::Int(row, "time"), 60);
    EXPECT_GT(XmlValue::Int(row, "combo"), 0);
    for (const char* pct : {"pctTime", "pctHp"}) {
      EXPECT_GT(XmlValue::Int(row, pct), 0) << pct;
      EXPECT_LT(XmlValue::Int(row, pct), 100) << pct;
    }
    EXPECT_EQ(XmlValue::Int(row, "score"), 4) << "no grade yet (D), so the first win stores one";
  }
}

// The level controller builds the strip from the map row's picture and plays the music clip at
// its index; an index without a picture or clip faults the level start. The fourth stage's
// picture and music come in the shipped bundle, open as a start straight into a level opens it.
class MapRowResourcesTest : public test::WorldFixture {
 protected:
  void SetUp() override {
    WorldFixture::SetUp();
    // mkdtemp writes the final name over the X characters, so it needs a writable string, which is
    // then used as the path.
    std::string pattern = (fs::temp_directory_path() / "wf-maprow-XXXXXX").string();
    ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
    dataDir_ = pattern;
    eng::files::SetPersistentDataPath(dataDir_);
    // Must run before the test counts pictures and clips. The fourth stage uses index 3, so there
    // have to be at least four of each, and its own come from the bundle.
    KeptBundles::EnsureOpen();
  }
  void TearDown() override {
    // Mounted files, kept bundles and cached clips are shared by the whole process. All three are
    // dropped so that later tests do not find the bundle's content still loaded.
    eng::Resources::UnmountAll();
    KeptBundles::Reset();
    eng::AudioClip::ClearCache();
    eng::files::SetPersistentDataPath({});
    // The overload with an error code reports a failed removal through ec instead of throwing out
    // of TearDown.
    std::error_code ec;
    fs::remove_all(dataDir_, ec);
    WorldFixture::TearDown();
  }
  fs::path dataDir_;
};

TEST_F(MapRowResourcesTest, EveryMapRowNamesAPictureAndAMusicClipThatExist) {
  Map* map = eng::Prefabs::Instantiate("Prefabs/Scenes/Map/Map").GetComponent<Map>();
  ASSERT_NE(map, nullptr);
  // Counted as int because the document's indexes are signed: a negative index must fail the range
  // check instead of turning into a huge unsigned number.
  const auto pictures = static_cast<int>(map->mapSprites.size());
  const auto clips = static_cast<int>(eng::AudioClip::LoadAll("Audio/BGM").size());
  ASSERT_GT(pictures, 0);
  ASSERT_GT(clips, 0);
  const auto doc = XmlManager::GetXmlDoc("MapInfo");
  for (const pugi::xpath_node& hit : doc->select_nodes("/Infos/Info")) {
    const pugi::xml_node row = hit.node();
    SCOPED_TRACE(XmlValue::PathOf(row));
    const int mapId = XmlValue::Int(row, "mapId");
    const int music = XmlValue::Int(row, "music");
    EXPECT_TRUE(mapId >= 0 && mapId < pictures) << mapId << " of " << pictures << " pictures";
    EXPECT_TRUE(music >= 0 && music < clips) << music << " of " << clips << " clips";
  }
}

TEST_F(BuiltInDocumentsTest, OnlyTheTrainingYardIsPlayableAtFirst) {
  const auto locks = Rows(XmlManager::GetXmlDoc("levelLock"), "/Infos/Info");
  ASSERT_FALSE(locks.empty());
  // A lock value of "0" means locked, so the first row must hold something else and the remaining
  // ones exactly that.
  EXPECT_NE(XmlValue::Text(locks[0], "lock"), "0");
  for (std::size_t i = 1; i < locks.size(); ++i) EXPECT_EQ(XmlValue::Text(locks[i], "lock"), "0");
}

TEST_F(BuiltInDocumentsTest, EnemiesStandInTheLevelAndBossesEndEachStage) {
  // The third level of each stage ends with its boss.
  const std::map<int, int> bossOfLevel = {{3, 2001}, {6, 2002}, {9, 2003}, {12, 2004}};
  const auto doc = XmlManager::GetXmlDoc("EnemyList");
  for (int level = 0; level < kLevelCount; ++level) {
    SCOPED_TRACE(level);
    const auto rows = Rows(doc, "/Infos/level" + std::to_string(level) + "/Info");
    EXPECT_GE(rows.size(), 4u);
    EXPECT_LE(rows.size(), 14u);
    for (std::size_t i = 0; i < rows.size(); ++i) {
      const int id = XmlValue::Int(rows[i], "enemyId");
      const bool last = i + 1 == rows.size();
      // Only the last row of a boss level may hold a boss, and it must be that level's own.
      // Elsewhere the id has to be from 1001 to 1004, so a boss in an earlier row or in an
      // ordinary level fails.
      if (last && bossOfLevel.count(level)) {
        EXPECT_EQ(id, bossOfLevel.at(level));
      } else {
        EXPECT_TRUE(id >= 1001 && id <= 1004) << "row " << i << ": " << id;
      }
      EXPECT_GT(XmlValue::Int(rows[i], "hp"), 0);
      EXPECT_GT(XmlValue::Int(rows[i], "atk"), 0);
      EXPECT_GT(XmlValue::Float(rows[i], "thinkTime"), 0.0f);
      const float x = XmlValue::Float(rows[i], "posX");
      const float y = XmlValue::Float(rows[i], "posY");
      EXPECT_GE(x, -2.0f);
      EXPECT_LE(x, 20.0f);
      EXPECT_GE(y, kGroundBottom);
      EXPECT_LE(y, kGroundTop);
      // Rows must not go back in x, though two enemies may share the same one. The first row has
      // no predecessor to compare with.
      if (i > 0) {
        EXPECT_GE(x, XmlValue::Float(rows[i - 1], "posX")) << "spawn order follows x";
      }
    }
  }
}

TEST_F(BuiltInDocumentsTest, SkillsPotionsAndSlotsAreTheOnesTheScreensUse) {
  const auto skills = Rows(XmlManager::GetXmlDoc("SkillInfo"), "/Infos/skill");
  std::vector<int> skillIds;
  for (const auto& s : skills) skillIds.push_back(XmlValue::Int(s, "id"));
  // Compared as a vector, so the order of the skills counts as well as their ids. The potion ids
  // below go into a set, where order does not matter.
  EXPECT_EQ(skillIds, (std::vector<int>{2001, 2002, 2003}));

  std::set<int> drugIds;
  for (const auto& d : Rows(XmlManager::GetXmlDoc("DrugInfo"), "/Infos/drug")) {
    drugIds.insert(XmlValue::Int(d, "id"));
    EXPECT_TRUE(XmlValue::Text(d, "type") == "hp" || XmlValue::Text(d, "type") == "mp");
    EXPECT_GT(XmlValue::Int(d, "value"), 0);
    EXPECT_EQ(XmlValue::Text(d, "spriteName"), XmlValue::Text(d, "id"));
  }
  EXPECT_EQ(drugIds, (std::set<int>{3001, 3002, 3003, 3004, 3005, 3006}));

  std::vector<int> slotIds;
  for (const auto& g : Rows(XmlManager::GetXmlDoc("KnapsackInfo"), "/Infos/grid")) {
    slotIds.push_back(XmlValue::Int(g, "id"));
    const int child = XmlValue::Int(g, "childId");
    const int count = XmlValue::Int(g, "count");
    EXPECT_TRUE(count >= 0 && count <= 99) << count;
    // An empty slot may name any childId; only a slot that holds something must refer to a potion
    // from DrugInfo.
    if (count > 0) {
      EXPECT_TRUE(drugIds.count(child)) << "slot holds unknown potion " << child;
    }
  }
  // Eleven slots, numbered from 0 without gaps and stored in that order.
  EXPECT_EQ(slotIds, (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10}));
}

TEST_F(BuiltInDocumentsTest, EveryChallengeBossHasADialogueWithBalancedMarkers) {
  std::map<int, std::vector<std::string>> dialogues;
  for (const auto& row : Rows(XmlManager::GetXmlDoc("chat"), "/Infos/Info")) {
    // The id and the page text are taken from the first attribute whatever its name, so the order
    // of attributes in this document matters.
    ASSERT_TRUE(row.first_attribute());
    const auto id = XmlValue::ParseInt(row.first_attribute().value());
    ASSERT_TRUE(id.has_value()) << row.first_attribute().value();
    // An id enters the map with its first page, so this check has to come before the loop that
    // adds the pages.
    EXPECT_FALSE(dialogues.count(*id)) << "dialogue " << *id << " twice";
    for (const auto& page : row.children("content")) {
      ASSERT_TRUE(page.first_attribute());
      dialogues[*id].push_back(page.first_attribute().value());
    }
  }
  for (int id : {2001, 2002, 2003, 2004}) {
    SCOPED_TRACE(id);
    // Indexing the map creates an empty entry for a missing id, so a boss without a dialogue fails
    // here with its id in the trace.
    ASSERT_FALSE(dialogues[id].empty());
    for (const std::string& page : dialogues[id]) {
      bool open = false;  // "%" or "#" opens a coloured run, "*" closes it
      // Runs may not nest or stay open. "%a*b#c*" passes, "%a#b*" fails at the "#", "a*" fails at
      // the "*", and "%a" fails after the loop.
      for (char ch : page) {
        if (ch == '%' || ch == '#') {
          EXPECT_FALSE(open) << page;
          open = true;
        } else if (ch == '*') {
          EXPECT_TRUE(open) << page;
          open = false;
        }
      }
      EXPECT_FALSE(open) << page;
    }
  }
}

// The props taller than half the view (bamboo 430 px of 480, tree 340, pillar 330, banner
// 290): in the front row, drawn over the fighters, one of them hides a whole fight.
bool TallProp(const std::string& name) {
  // The whole name has to match, so a new variant of a tall prop must be added to this list to be
  // kept out of the front row.
  for (const char* kind : {"bamboo", "tree", "pillar", "banner"})
    if (name == std::string("Scenes/Scenery/") + kind) return true;
  return false;
}

TEST_F(BuiltInDocumentsTest, LayoutsPlaceVisibleSceneryAndCasksOnTheStrip) {
  for (int level = 0; level < kLevelCount; ++level) {
    SCOPED_TRACE(level);
    const auto doc = XmlManager::GetXmlDoc("level" + std::to_string(level));
    const pugi::xml_node root = doc->document_element();
    ASSERT_STREQ(root.name(), "GameObjects");
    int placed = 0;
    int casks = 0;
    for (const pugi::xml_node& object : root.children()) {
      ASSERT_EQ(object.type(), pugi::node_element) << "the loader takes elements only";
      const std::string name = XmlValue::Text(object, "name");
      const bool cask = name == "Scenes/Map/casks";
      // The bool adds 1 for a cask and 0 for anything else.
      casks += cask;
      // A prop is either the cask or something whose name starts with the scenery folder; other
      // prefabs are refused in a layout.
      ASSERT_TRUE(cask || name.rfind("Scenes/Scenery/", 0) == 0) << name;
      EXPECT_TRUE(eng::Prefabs::Exists("Prefabs/" + name)) << "no template for " << name;
      const pugi::xml_node transform = object.child("transform");
      ASSERT_TRUE(transform) << name;
      for (const char* vector : {"position", "rotation", "scale"}) {
        for (const char* axis : {"x", "y", "z"}) {
          // pugixml returns null nodes that can be chained further, so a missing vector or axis
          // arrives here as empty text and does not crash the test.
          EXPECT_TRUE(XmlValue::ParseFloat(transform.child(vector).child(axis).text().get()))
              << name << " " << vector << "." << axis;
        }
      }
      // as_float gives 0 for text it cannot read, so the parse check above is what tells a broken
      // number from a real zero.
      const float x = transform.child("position").child("x").text().as_float();
      EXPECT_GE(x, -3.765f);
      EXPECT_LE(x, 29.855f);
      // Only zero is refused, since it would leave nothing to see. A negative scale, which flips
      // the picture, passes.
      EXPECT_NE(transform.child("scale").child("x").text().as_float(), 0.0f) << name;
      EXPECT_NE(transform.child("scale").child("y").text().as_float(), 0.0f) << name;
      // The renderer element is optional. When it is present, it must name one of the two scenery
      // layers and give a whole number as its order.
      if (const pugi::xml_node renderer = object.child("spriteRenderer")) {
        const std::string layer = renderer.child("sortingLayer").text().get();
        EXPECT_TRUE(layer == "BackGround" || layer == "ForeGround") << layer;
        EXPECT_FALSE(layer == "ForeGround" && TallProp(name)) << name << " in the front row";
        EXPECT_TRUE(XmlValue::ParseInt(renderer.child("order").text().get())) << name;
      }
      ++placed;
    }
    // Casks count towards these 8 as well, so a level with two casks needs at least six other
    // props.
    EXPECT_GE(placed, 8);
    EXPECT_GE(casks, 2) << "every level has casks to break";
  }
}

TEST_F(BuiltInDocumentsTest, DownloadListsNameEveryAssetOnce) {
  std::set<std::string> bundles;
  std::set<std::string> assets;
  for (const auto& bundle : Rows(XmlManager::GetXmlDoc("AssetBundles"), "/Infos/bundle")) {
    // insert reports false in second when the name is already in the set, which is how a duplicate
    // shows up here and in the loops below.
    EXPECT_TRUE(bundles.insert(XmlValue::Text(bundle, "bundleName")).second);
    EXPECT_TRUE(bundle.child("asset")) << XmlValue::Text(bundle, "bundleName");
    for (const auto& asset : bundle.children("asset")) {
      // One set serves all bundles, so the same asset listed in two different bundles fails too.
      EXPECT_TRUE(assets.insert(XmlValue::Text(asset, "assetName")).second);
    }
  }
  // Kept apart from the bundles' assets: a name must be unique within each list, but the two lists
  // are not compared with each other.
  std::set<std::string> singles;
  for (const auto& row : Rows(XmlManager::GetXmlDoc("url"), "/Infos/Info")) {
    EXPECT_TRUE(singles.insert(XmlValue::Text(row, "assetName")).second);
  }
  EXPECT_GE(Rows(XmlManager::GetXmlDoc("Tips"), "/Infos/Info").size(), 3u);
}

}  // namespace
}  // namespace wf
