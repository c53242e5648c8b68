/*
 * Exercises how the hero's stats are loaded, saved and announced to listeners. Each test creates a
 * manager, reads or changes the HeroInfo record it hands out, and then checks the saved XML
 * document to see what was really written. Text for a saved document has to be in the data folder
 * before the manager is created, because the record is read right after creation, without a frame
 * in between. Only the test with a live hero runs a frame, as the manager looks for the hero at
 * its first start.
 */
#include "game/level/HeroInfoManager2D.h"

#include <gtest/gtest.h>

#include <memory>

#include <string>
#include <vector>

#include "../level/LevelTestSupport.h"
#include "engine/core/GameObject.h"
#include "game/data/XmlManager.h"
#include "game/hero/ACTHeroData.h"
#include "game/level/CharacterManager.h"

namespace wf {
namespace {

class HeroInfoManager2DTest : public testing::DataDirFixture {
 protected:
  HeroInfoManager2D& Create() {
    return eng::GameObject::Create("HeroInfoManager").AddComponent<HeroInfoManager2D>();
  }
  // Looks at the first Info row alone, so a test about several rows has to loop over them itself.
  // An absent attribute reads as an empty string in pugixml, so it shows up as a failed comparison
  // and not as a crash.
  std::string SavedAttribute(const char* name) {
    return XmlManager::GetXml("HeroInfo", "/Infos/Info", false)[0].attribute(name).value();
  }
};

TEST_F(HeroInfoManager2DTest, FirstRunLoadsTheBuiltInStatsAndSeedsTheSavedCopy) {
  HeroInfoManager2D& manager = Create();
  EXPECT_EQ(HeroInfoManager2D::Instance(), &manager);
  const HeroInfo& info = *manager.GetHeroInfo();
  EXPECT_EQ(info.hp, 200);
  EXPECT_EQ(info.mp, 100);
  EXPECT_EQ(info.atk, 10);
  EXPECT_EQ(info.defend, 5);
  EXPECT_EQ(info.costHPMoney, 10);
  EXPECT_EQ(info.costMPMoney, 10);
  EXPECT_EQ(info.costAtkMoney, 30);
  EXPECT_EQ(info.costDefMoney, 50);
  EXPECT_EQ(info.money, 100);
  // Searching backwards from position 0 can only match at the very start, so this is a "starts
  // with" check. It also fails when no saved copy exists, since Saved then returns an empty
  // string.
  EXPECT_EQ(Saved("HeroInfo").rfind("<Infos", 0), 0u);
}

// What parses is the player's; what does not (a bad mp, the missing ones) is the built-in copy's
// for this run, and the record remembers that it was read in part.
TEST_F(HeroInfoManager2DTest, ABadAttributeTakesTheBuiltInValueAndMarksTheRecordReadInPart) {
  WriteSaved("HeroInfo", "<Infos><Info hp=\"150\" mp=\"lots\" atk=\"12\" money=\"7\" /></Infos>");
  const HeroInfo& info = *Create().GetHeroInfo();
  EXPECT_EQ(info.hp, 150);
  EXPECT_EQ(info.mp, 100);
  EXPECT_EQ(info.atk, 12);
  EXPECT_EQ(info.defend, 5);
  EXPECT_EQ(info.money, 7);
  EXPECT_TRUE(info.readInPart);
  // The log uses the document's attribute names, so the stat held in defend appears as def. The
  // match stops there, and the names that follow for the missing prices are left unchecked.
  EXPECT_TRUE(LogHas("error what=\"the saved HeroInfo has attributes that do not parse (mp, def"));
  EXPECT_FALSE(LogHas("fault "));
}

TEST_F(HeroInfoManager2DTest, TheLastRowWinsAndSavesChangeEveryRow) {
  // The first row is 1 throughout and the second counts from 2 to 10, so a value taken from the
  // wrong row or attribute shows at once.
  WriteSaved("HeroInfo",
             "<Infos>"
             "<Info hp=\"1\" mp=\"1\" atk=\"1\" def=\"1\" CHM=\"1\" CMM=\"1\" CAM=\"1\" CDM=\"1\" "
             "money=\"1\" />"
             "<Info hp=\"2\" mp=\"3\" atk=\"4\" def=\"5\" CHM=\"6\" CMM=\"7\" CAM=\"8\" CDM=\"9\" "
             "money=\"10\" />"
             "</Infos>");
  HeroInfoManager2D& manager = Create();
  HeroInfo& info = *manager.GetHeroInfo();
  EXPECT_EQ(info.hp, 2);
  EXPECT_EQ(info.costDefMoney, 9);
  EXPECT_EQ(info.money, 10);

  info.hp = 210;
  info.mp = 120;
  info.atk = 11;
  info.defend = 50;
  info.costHPMoney = 999;  // prices are never written
  manager.SaveHeroInfoToXml();
  // Money has its own save. The 42 passed in, not the 10 loaded into the record, must end up in
  // every row.
  manager.SetMoneyToXML(42);
  for (const pugi::xml_node& row : XmlManager::GetXml("HeroInfo", "/Infos/Info", false)) {
    EXPECT_STREQ(row.attribute("hp").value(), "210");
    EXPECT_STREQ(row.attribute("mp").value(), "120");
    EXPECT_STREQ(row.attribute("atk").value(), "11");
    EXPECT_STREQ(row.attribute("def").value(), "50");
    EXPECT_STREQ(row.attribute("money").value(), "42");
  }
  EXPECT_EQ(SavedAttribute("CHM"), "1");
}

// The stat saves write the record the current hero's vital stats hold, found at first start.
TEST_F(HeroInfoManager2DTest, StatSavesWriteTheRecordTheHerosVitalStatsHold) {
  HeroInfoManager2D& manager = Create();
  auto& registry = eng::GameObject::Create("CharacterManager").AddComponent<CharacterManager>();
  registry.InitInstance();
  eng::GameObject& hero = eng::GameObject::Create("Hero");
  auto& data = hero.AddComponent<ACTHeroData>();
  registry.currentHero = &hero;
  // The manager's first start falls in this frame, so the registry must already name the hero, and
  // the hero must already carry its data.
  Frames(1);
  ASSERT_EQ(manager._heroDate.get(), &data);
  ASSERT_EQ(data.heroInfo, manager.GetHeroInfo());  // the shared record

  // This copy is a separate object, so the record the manager loaded keeps hp 200 and def 5.
  // Finding 345 and 21 in the document shows that the save went through the hero's data.
  auto installed = std::make_shared<HeroInfo>(*data.heroInfo);
  installed->hp = 345;
  installed->defend = 21;
  data.heroInfo = installed;
  manager.SaveHeroInfoToXml();
  EXPECT_EQ(SavedAttribute("hp"), "345");
  EXPECT_EQ(SavedAttribute("def"), "21");
}

TEST_F(HeroInfoManager2DTest, BarTextsReachEverySubscriberUntilItUnsubscribes) {
  HeroInfoManager2D& manager = Create();
  manager.UpdateBarInfoShow("10/200", "5/100");  // nobody listens: nothing happens
  std::vector<std::string> seen;
  // The handler keeps a reference to seen, so seen has to outlive every call the subscription can
  // still receive.
  eng::Subscription listening = manager.AddChangeBarInfo(
      [&](const std::string& hp, const std::string& mp) { seen.push_back(hp + " " + mp); });
  manager.UpdateBarInfoShow("150/200", "80/100");
  HeroInfoManager2D::RemoveChangeBarInfo(listening);
  manager.UpdateBarInfoShow("1/200", "1/100");
  EXPECT_EQ(seen, (std::vector<std::string>{"150/200 80/100"}));
}

}  // namespace
}  // namespace wf
