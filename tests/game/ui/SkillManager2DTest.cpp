/*
 * Checks the manager that holds the skill catalogue: what it loads, the icons it names, the flags
 * it saves and how it deals with bad rows. Creating the component loads the document, so a test
 * that wants its own rows writes them first. The records stay as they were loaded; a changed flag
 * goes to the saved document and shows up in the next manager created.
 */
#include "game/ui/SkillManager2D.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../level/LevelTestSupport.h"
#include "engine/core/GameObject.h"
#include "engine/core/SeamRef.h"
#include "game/data/XmlManager.h"

namespace wf {
namespace {

class SkillManager2DTest : public testing::DataDirFixture {
 protected:
  // The load happens while the component is added, so the manager comes back ready. A later call
  // makes a further manager that reads the document again and becomes the instance.
  SkillManager2D& Create() {
    return eng::GameObject::Create("SkillManager").AddComponent<SkillManager2D>();
  }
  // Reads the document and not the manager's records. The word "missing" tells an absent row from
  // a row whose flag is empty.
  std::string SavedFlag(int id, const char* flag) {
    for (const pugi::xml_node& row : XmlManager::GetXml("SkillInfo", "/Infos/skill", false)) {
      if (row.attribute("id").as_int() == id) return row.attribute(flag).value();
    }
    return "missing";
  }
};

TEST_F(SkillManager2DTest, LoadsTheCatalogueInDocumentOrder) {
  SkillManager2D& manager = Create();
  EXPECT_EQ(SkillManager2D::Instance(), &manager);
  EXPECT_EQ(manager.GetSkillIdList(), (std::vector<int>{2001, 2002, 2003}));
  auto thunder = manager.GetSkillInfoById(2003);
  ASSERT_TRUE(thunder);
  EXPECT_EQ(thunder->name, "Thunder Fist");
  EXPECT_EQ(thunder->CMV, 50);
  EXPECT_EQ(thunder->CT, 10);
  EXPECT_EQ(thunder->BM, 800);
  EXPECT_EQ(thunder->atkPoint, 5);
  EXPECT_FALSE(thunder->isBought());
  EXPECT_FALSE(manager.GetSkillInfoById(2004)) << "not in the catalogue";
  // The hero reads the same numbers through its role.
  auto role = eng::SeamRef<HeroSkillRecords>::Find();
  ASSERT_TRUE(role);
  auto palm = role->GetSkillNumbers(2001);
  ASSERT_TRUE(palm);
  EXPECT_EQ(palm->CMV, 20);
  EXPECT_EQ(palm->atkPoint, 2);
  EXPECT_EQ(palm->CT, 3);
  // An unknown id gives no numbers, so a caller has to test the result before using it.
  EXPECT_FALSE(role->GetSkillNumbers(7));
  EXPECT_TRUE(role->GetLoadedSkillIds().empty()) << "a first run has bought nothing";
}

TEST_F(SkillManager2DTest, IconsBySkillIdAndTheEmptyOne) {
  SkillManager2D& manager = Create();
  EXPECT_EQ(manager.GetSpriteBySkillId(2001), "Sprites/UI/skill_2001");
  EXPECT_EQ(manager.GetSpriteBySkillId(2002), "Sprites/UI/skill_2002");
  EXPECT_EQ(manager.GetSpriteBySkillId(2003), "Sprites/UI/skill_2003");
  EXPECT_EQ(manager.GetSpriteBySkillId(1001), "");
  EXPECT_EQ(manager.GetEmptySprite(), "Sprites/UI/skill_empty");
}

TEST_F(SkillManager2DTest, FlagsAreWrittenToTheDocumentAndReadAtTheNextStart) {
  SkillManager2D& manager = Create();
  manager.SetSkillBuyState(2002, true);
  manager.SetSKillLockState(2002, true);
  // This flag is saved without the bought one, to show below that being loaded is not enough by
  // itself.
  manager.SetSKillLockState(2003, true);  // loaded but never bought
  EXPECT_EQ(SavedFlag(2002, "BS"), "1");
  EXPECT_EQ(SavedFlag(2002, "LS"), "1");
  EXPECT_EQ(manager.GetSkillInfoById(2002)->BS, 0) << "the records keep the level's start";
  // The flag can be cleared as well as set. It is then set again, because the next manager is
  // expected to find the skill bought.
  manager.SetSkillBuyState(2002, false);
  EXPECT_EQ(SavedFlag(2002, "BS"), "0");
  manager.SetSkillBuyState(2002, true);

  // A second manager stands for the next start of the level: it reads the same data folder and
  // finds what the first one wrote.
  SkillManager2D& next = Create();
  EXPECT_TRUE(next.GetSkillInfoById(2002)->isBought());
  EXPECT_TRUE(next.GetSkillInfoById(2002)->isLoaded());
  EXPECT_EQ(next.GetLoadedSkillIds(), std::vector<int>{2002}) << "2003 was never bought";
}

TEST_F(SkillManager2DTest, ABadRowOrASecondRowOfOneIdStopsTheLoadThere) {
  // The kept ids are those of the rows before the first bad one. In the first case 2003 is a good
  // row but comes after the bad 2002, so it is not loaded either.
  struct Case {
    const char* what;
    const char* rows;
    std::vector<int> kept;
  };
  const Case cases[] = {
      {"a cooldown that is no number",
       "<skill id=\"2001\" BS=\"1\" LS=\"1\" name=\"A\" CMV=\"1\" CT=\"2\" BM=\"3\" "
       "atkPoint=\"4\"/>"
       "<skill id=\"2002\" BS=\"0\" LS=\"0\" name=\"B\" CMV=\"1\" CT=\"soon\" BM=\"3\" "
       "atkPoint=\"4\"/>"
       "<skill id=\"2003\" BS=\"0\" LS=\"0\" name=\"C\" CMV=\"1\" CT=\"2\" BM=\"3\" "
       "atkPoint=\"4\"/>",
       {2001}},
      {"a missing price",
       "<skill id=\"2001\" BS=\"0\" LS=\"0\" name=\"A\" CMV=\"1\" CT=\"2\" atkPoint=\"4\"/>",
       {}},
      {"the same id twice",
       "<skill id=\"2001\" BS=\"0\" LS=\"0\" name=\"A\" CMV=\"1\" CT=\"2\" BM=\"3\" "
       "atkPoint=\"4\"/>"
       "<skill id=\"2001\" BS=\"1\" LS=\"1\" name=\"B\" CMV=\"9\" CT=\"9\" BM=\"9\" "
       "atkPoint=\"9\"/>",
       {2001}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Each case replaces the whole document before a new manager reads it.
    WriteSaved("SkillInfo", std::string("<Infos>") + c.rows + "</Infos>");
    SkillManager2D& manager = Create();
    EXPECT_EQ(SkillManager2D::Instance(), &manager) << "the manager is there, with what it read";
    EXPECT_EQ(manager.GetSkillIdList(), c.kept);
    // The list of ids and the dictionary must agree, so a row that fails halfway may leave no
    // trace in either.
    EXPECT_EQ(manager.dict.size(), c.kept.size());
    EXPECT_TRUE(LogHas("fault "));
    if (!c.kept.empty()) {
      // With the same id twice the first row wins: the name is still A, and the second row has not
      // overwritten it.
      EXPECT_EQ(manager.GetSkillInfoById(2001)->name, "A");
    }
  }
}

}  // namespace
}  // namespace wf
