/*
 * Checks that a level's XML layout is turned into objects placed under the map. The fixture
 * instantiates the map, writes a layout into a private folder and points the global resources root
 * at it; a loader then takes the current level at its first start, and LoadXML places the objects.
 * The order matters: the level has to be set before the loader's first frame, and the layout
 * written before LoadXML. The last test leaves the root alone and loads the shipped layouts.
 */
#include "game/level/LoadLevelXml.h"

#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <system_error>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Fault.h"
#include "engine/core/GameObject.h"
#include "engine/core/Prefabs.h"
#include "engine/core/Resources.h"
#include "engine/core/Transform.h"
#include "engine/render/SpriteRenderer.h"
#include "game/common/GameSetting.h"
#include "game/level/GameManager.h"
#include "game/level/Map.h"
#include "support/TempFolder.h"
#include "support/WorldFixture.h"

namespace fs = std::filesystem;

namespace wf {
namespace {

// Layouts leave out the leading "Prefabs/": Prop writes Test/LayoutProp, and the loader has to
// find the template under this full path.
constexpr const char* kProp = "Prefabs/Test/LayoutProp";
// Lies outside the levels 0 to 12 that the shipped layout test loads.
constexpr int kTestLevel = 90;

// A prop whose template sorts it in "ForeGround" at order 7.
const bool propRegistered = eng::Prefabs::Register(kProp, [](eng::GameObject& root) {
  auto& sprite = root.AddComponent<eng::SpriteRenderer>();
  sprite.setSortingLayerName("ForeGround");
  sprite.setSortingOrder(7);
});

// Coordinates are passed as text so that a test can also supply one that is not a number. For
// example, ("position", "1", "two", "0") gives <position><x>1</x><y>two</y><z>0</z></position>.
std::string Vector(const char* name, const std::string& x, const std::string& y,
                   const std::string& z) {
  return std::string("<") + name + "><x>" + x + "</x><y>" + y + "</y><z>" + z + "</z></" + name +
         ">";
}

std::string Prop(const std::string& inside) {
  return "<GameObject name=\"Test/LayoutProp\">" + inside + "</GameObject>";
}

// Layout documents of a made-up level in a private resources root; the real documents are
// read from the shipped root.
class LoadLevelXmlTest : public test::WorldFixture {
 protected:
  void SetUp() override {
    WorldFixture::SetUp();
    GameSetting::Reset();
    // Remembered before a test can switch the root, so that TearDown has the right folder to go
    // back to.
    shipped_ = eng::Resources::Root();
    map_ = &eng::Prefabs::Instantiate(GameManager::kMapTemplate).RequireComponent<Map>();
  }
  void TearDown() override {
    // The root is global; left on this test's folder, it would carry over into the next test.
    eng::Resources::SetRoot(shipped_);
    WorldFixture::TearDown();
  }

  // Each call adds another loader and leaves the earlier ones in the world, so a looping test must
  // use the one returned for its level.
  LoadLevelXml& LoaderFor(int level) {
    GameSetting::curLevelId = level;
    auto& loader = eng::GameObject::Create("LoadLevelXml").AddComponent<LoadLevelXml>();
    Frames(1);  // its first start takes the level
    return loader;
  }
  // Replaces the whole layout of the test level on every call. The stream is a temporary that
  // closes at the end of its statement, so the file is complete before the root is switched to it.
  void WriteLayout(const std::string& objects) {
    fs::create_directories(root_ / "xml");
    std::ofstream(root_ / "xml" / ("level" + std::to_string(kTestLevel) + ".xml"))
        << "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<GameObjects>" << objects
        << "</GameObjects>\n";
    eng::Resources::SetRoot(root_);
  }
  void ClearMap() {
    // The list is copied first because destroying a child takes it out of the map's own list.
    // Immediate destruction lets the next case count from zero without running a frame.
    const std::vector<eng::Transform*> placed = map_->transform().children();
    for (eng::Transform* child : placed) world().DestroyImmediate(child->gameObject());
  }
  eng::Transform& Placed(int index) { return map_->transform().GetChild(index); }
  eng::SpriteRenderer& PlacedSprite(int index) {
    return Placed(index).gameObject().RequireComponent<eng::SpriteRenderer>();
  }

  Map* map_ = nullptr;

 private:
  fs::path shipped_;
  test::TempFolder folder_{"wf-layout"};
  // Must stay declared after folder_: members are initialised in declaration order, and this one
  // reads folder_.
  const fs::path root_ = folder_.path();
};

TEST_F(LoadLevelXmlTest, PlacesEachObjectUnderTheMapWithItsTransform) {
  WriteLayout(Prop("<transform>" + Vector("position", "3.5", "-1.25", "0") +
                   Vector("rotation", "0", "0", "90") + Vector("scale", "-0.9", "0.9", "1") +
                   "</transform>"));
  LoaderFor(kTestLevel).LoadXML();
  ASSERT_EQ(map_->transform().childCount(), 1);
  eng::Transform& prop = Placed(0);
  // The object is named after the last part of its template path.
  EXPECT_EQ(prop.gameObject().name(), "LayoutProp");
  EXPECT_EQ(prop.position(), (eng::Vec3{3.5f, -1.25f, 0}));
  EXPECT_EQ(prop.eulerAngles().z, 90);
  EXPECT_EQ(prop.localScale(), (eng::Vec3{-0.9f, 0.9f, 1}));
}

TEST_F(LoadLevelXmlTest, MissingVectorsAndComponentsCountAsZero) {
  // The first prop has no transform at all, the second only some components. A missing scale
  // becomes 0, not 1 and not the template's own scale.
  WriteLayout(Prop("") +
              Prop("<transform><position><x>2</x></position><scale><y>1</y></scale></transform>"));
  LoaderFor(kTestLevel).LoadXML();
  ASSERT_EQ(map_->transform().childCount(), 2);
  EXPECT_EQ(Placed(0).position(), (eng::Vec3{0, 0, 0}));
  EXPECT_EQ(Placed(0).localScale(), (eng::Vec3{0, 0, 0}));  // so it does not show
  EXPECT_EQ(Placed(1).position(), (eng::Vec3{2, 0, 0}));
  EXPECT_EQ(Placed(1).localScale(), (eng::Vec3{0, 1, 0}));
}

TEST_F(LoadLevelXmlTest, SortingIsAppliedOnlyWithALayerName) {
  // The template's ForeGround and 7 differ from the document's BackGround and 3, so it is clear
  // which side won. In the second prop the layer name is empty, and its order of 3 must be ignored
  // along with it.
  WriteLayout(Prop("<spriteRenderer><sortingLayer>BackGround</sortingLayer><order>3</order>"
                   "</spriteRenderer>") +
              Prop("<spriteRenderer><sortingLayer></sortingLayer><order>3</order>"
                   "</spriteRenderer>") +
              Prop(""));
  LoaderFor(kTestLevel).LoadXML();
  ASSERT_EQ(map_->transform().childCount(), 3);
  EXPECT_EQ(PlacedSprite(0).sortingLayerName(), "BackGround");
  EXPECT_EQ(PlacedSprite(0).sortingOrder(), 3);
  for (int i : {1, 2}) {
    SCOPED_TRACE(i);
    EXPECT_EQ(PlacedSprite(i).sortingLayerName(), "ForeGround");
    EXPECT_EQ(PlacedSprite(i).sortingOrder(), 7);
  }
}

TEST_F(LoadLevelXmlTest, BadContentAbandonsTheRestOfTheLayout) {
  struct Case {
    const char* what;
    std::string layout;
  };
  const Case cases[] = {
      {"a number that does not parse",
       Prop("<transform>" + Vector("position", "1", "two", "0") + "</transform>")},
      {"an order that does not parse",
       Prop("<spriteRenderer><sortingLayer>BackGround</sortingLayer><order>3.5</order>"
            "</spriteRenderer>")},
      {"a template that does not exist", "<GameObject name=\"Test/NoSuchProp\" />"},
      {"text where an object belongs", "loose text"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The bad object sits between two good ones, so the count tells the outcomes apart: 1 means
    // loading stopped there, 2 would mean the bad one was skipped, and 0 that the earlier one was
    // taken back.
    WriteLayout(Prop("") + c.layout + Prop(""));
    EXPECT_THROW(LoaderFor(kTestLevel).LoadXML(), eng::Fault);
    EXPECT_EQ(map_->transform().childCount(), 1);  // only the object before the bad one
    // All cases share one map; without this the second case would count 2 objects.
    ClearMap();
  }
}

TEST_F(LoadLevelXmlTest, TheLoaderReadsTheLevelCurrentAtItsFirstStart) {
  LoadLevelXml& loader = LoaderFor(4);
  // LoaderFor has already run the first start, so this later change must not reach the loader.
  GameSetting::curLevelId = 7;
  EXPECT_EQ(loader.curLevelId, 4);
}

TEST_F(LoadLevelXmlTest, EveryShippedLayoutPlacesAllItsObjects) {
  for (int level = 0; level <= 12; ++level) {
    SCOPED_TRACE(level);
    LoadLevelXml& loader = LoaderFor(level);
    ASSERT_NO_THROW(loader.LoadXML());
    // Counts the entries in the very document the loader parsed, so an object it passed over makes
    // the two numbers differ.
    const int objects = static_cast<int>(std::distance(loader.xmlDoc->child("GameObjects").begin(),
                                                       loader.xmlDoc->child("GameObjects").end()));
    // Without this, an empty layout would pass by comparing 0 with 0.
    EXPECT_GT(objects, 0);
    EXPECT_EQ(map_->transform().childCount(), objects);
    ClearMap();
  }
}

}  // namespace
}  // namespace wf
