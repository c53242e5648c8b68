/*
 * Buys and loads skills through the knapsack's own buttons and checks the purse, the saved
 * documents, the skill page and the hero's skill buttons together. A test writes the catalogue and
 * the hero's coins first and then starts the level, which reads them. Buying marks a skill as
 * owned and gives it an entry on the skill page; loading is a second step that puts it on a
 * button. Restarting the level shows what was really saved.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <system_error>

#include "KnapsackFixture.h"
#include "engine/core/Resources.h"
#include "engine/core/Scenes.h"
#include "game/hero/HeroControl2D.h"
#include "game/hero/SkillShortcut2D.h"
#include "game/ui/UIShopItem2D.h"
#include "game/ui/UISkillItem2D.h"
#include "game/ui/UISkillWindow2D.h"

namespace wf::testing {
namespace {

// Builds one row of the catalogue. In these tests BS is the bought flag, LS the loaded flag and BM
// the price.
std::string Skill(int id, int bs, int ls, int price) {
  return "<skill id=\"" + std::to_string(id) + "\" BS=\"" + std::to_string(bs) + "\" LS=\"" +
         std::to_string(ls) + "\" name=\"Skill " + std::to_string(id) +
         "\" CMV=\"20\" CT=\"3\" BM=\"" + std::to_string(price) + "\" atkPoint=\"2\" />";
}

class ShopSkillTest : public KnapsackFixture {
 protected:
  // The catalogue: skill 2001 costs 100, 2002 300, 2003 800; `owned2002` marks 2002 bought.
  void Catalogue(bool owned2002 = false, bool loaded2002 = false) {
    // The flags turn into 0 or 1 when passed as numbers. The document has to be written before the
    // level starts, or the level would go by another catalogue.
    WriteSaved("SkillInfo", "<Infos>" + Skill(2001, 0, 0, 100) +
                                Skill(2002, owned2002, loaded2002, 300) + Skill(2003, 0, 0, 800) +
                                "</Infos>");
  }
  static std::string BuyPath(int id) {
    return std::string(kPanel) + "shopWindow/layout/ShopItem" + std::to_string(id) + "/btn_buy";
  }
  // An entry exists on the skill page only for an owned skill, so this path is good after a
  // purchase and not before.
  static std::string LoadPath(int id) {
    return std::string(kPanel) + "skillWindow/rect/SkillItem" + std::to_string(id) + "/btn_load";
  }
  void Buy(int id) { TapPath(BuyPath(id)); }
  // The skill page's entries, top to bottom.
  std::vector<std::string> SkillPage() {
    // The children's order is the order on the page, so the list shows both what is there and
    // where a new entry went.
    std::vector<std::string> names;
    for (eng::Transform* child : UISkillWindow2D::Instance()->rect->transform().children())
      names.push_back(child->gameObject().name());
    return names;
  }
  UISkillItem2D& Entry(int id) {
    return eng::GameObject::Require(std::string(kPanel) + "skillWindow/rect/SkillItem" +
                                    std::to_string(id))
        .RequireComponent<UISkillItem2D>();
  }
  // The buttons follow the catalogue's order: index 0 belongs to 2001 and index 2 to 2003. The
  // button is looked up on each call, as a restart builds the level anew.
  SkillShortcut2D& Button(int index) { return *HeroControl2D::Instance()->Shortcut(index); }
  // The steps give the new level time to stand before a test looks at it.
  void Restart() {
    Level().OnPasueRestartClick();
    Steps(4);
  }
};

TEST_F(ShopSkillTest, ExactlyThePriceBuysAndANewEntryStandsUnloadedAtTheEndOfTheSkillPage) {
  // Skill 2002 is owned beforehand, so the page has an entry already. The new 2001 must come after
  // it, although its id is lower and it stands first in the catalogue.
  Catalogue(true);
  HeroRecord(100);
  StartKnapsackLevel();
  OpenKnapsack();
  EXPECT_EQ(SkillPage(), (std::vector<std::string>{"SkillItem2002"}));
  Buy(2001);
  EXPECT_EQ(NoticeText(), "Puchase Successful!");
  EXPECT_EQ(Level().myMoney, 0);
  EXPECT_EQ(SavedAttr("HeroInfo", "money"), "0") << "saved at once, before the level ends";
  EXPECT_EQ(SavedAttr("SkillInfo", "BS", "id=\"2001\""), "1");
  EXPECT_EQ(SkillPage(), (std::vector<std::string>{"SkillItem2002", "SkillItem2001"}));
  EXPECT_FALSE(Entry(2001).isLocking);
  EXPECT_TRUE(Button(0).isEmpty) << "bought is not loaded";
  EXPECT_TRUE(LogHas("buy skill=2001"));
}

TEST_F(ShopSkillTest, TooFewCoinsAndASecondPurchaseAreRefusedInRed) {
  Catalogue();
  // 399 less 100 leaves 299, one coin short of the 300 for 2002. The same 299 at the end shows
  // that neither refusal took any coins.
  HeroRecord(399);
  StartKnapsackLevel();
  OpenKnapsack();
  Buy(2001);
  // The notice of the first purchase is closed before the buy button is tapped again.
  TapPath("Canvas/UI/UIDialogue/btn_close");
  Buy(2001);
  EXPECT_EQ(NoticeText(), "This item have been puchased");
  EXPECT_EQ(NoticeColor(), UIDialogue::kRefusal);
  Buy(2002);
  EXPECT_EQ(NoticeText(), "Coins Shortage!");
  EXPECT_EQ(Level().myMoney, 299);
  EXPECT_EQ(SavedAttr("SkillInfo", "BS", "id=\"2002\""), "0");
}

TEST_F(ShopSkillTest, LoadingAndRestartingFillsTheButtonUnloadingAndRestartingEmptiesIt) {
  Catalogue();
  HeroRecord(100);
  StartKnapsackLevel();
  OpenKnapsack();
  Buy(2001);
  TapPath("Canvas/UI/UIDialogue/btn_close");
  TapPath(std::string(kPanel) + "tab_skill");
  TapPath(LoadPath(2001));
  EXPECT_FALSE(Button(0).isEmpty) << "the button fills at once";
  EXPECT_TRUE(LogHas("skill.load id=2001 on=1"));
  // The restart builds the buttons from the saved flags, so a filled button now proves that the
  // loading was saved.
  Restart();
  EXPECT_FALSE(Button(0).isEmpty);
  EXPECT_TRUE(Entry(2001).isLocking);
  // The knapsack has to be opened again in the new level, this time straight on the skill page.
  OpenKnapsack("tab_skill");
  // The same button takes a loaded skill off again.
  TapPath(LoadPath(2001));
  EXPECT_TRUE(Button(0).isEmpty);
  EXPECT_EQ(SavedAttr("SkillInfo", "LS", "id=\"2001\""), "0");
  Restart();
  EXPECT_TRUE(Button(0).isEmpty);
  EXPECT_FALSE(Entry(2001).isLocking);
}

TEST_F(ShopSkillTest, TheBuyButtonSavesTheBoughtFlagBeforeTheCoins) {
  Catalogue();
  HeroRecord(100);
  StartKnapsackLevel();
  OpenKnapsack();
  // The coins' document cannot be written: the purchase stops there, with the skill owned.
  std::filesystem::remove(dataDir() / "HeroInfo.xml");
  // A directory under the document's name makes the write fail.
  std::filesystem::create_directory(dataDir() / "HeroInfo.xml");
  Buy(2001);
  EXPECT_TRUE(LogHas("fault"));
  EXPECT_EQ(SavedAttr("SkillInfo", "BS", "id=\"2001\""), "1");
  std::filesystem::remove(dataDir() / "HeroInfo.xml");
  // The old 100 coins are put back on disk, so the 0 read below can only come from the level's
  // purse, which had paid although its own save failed.
  HeroRecord(100);
  Level().OnGameLose();  // the level's end saves the purse that paid
  EXPECT_EQ(SavedAttr("HeroInfo", "money"), "0");
}

// A built-in catalogue that marks a skill bought: a resources folder that is the real one but
// for its SkillInfo document.
TEST_F(ShopSkillTest, ASkillBoughtInTheBuiltInCatalogueIsOwnedFromTheFirstStart) {
  // The real folder is remembered, both as the source of the links and to be set again afterwards.
  const std::filesystem::path real = eng::Resources::Root();
  const std::filesystem::path root = dataDir() / "resources";
  std::filesystem::create_directories(root / "xml");
  // Everything but the xml folder is linked whole. That folder is made anew and linked file by
  // file, so a single document in it can be replaced without touching the real one.
  for (const auto& entry : std::filesystem::directory_iterator(real)) {
    if (entry.path().filename() != "xml")
      std::filesystem::create_directory_symlink(entry.path(), root / entry.path().filename());
  }
  for (const auto& entry : std::filesystem::directory_iterator(real / "xml")) {
    if (entry.path().filename() != "SkillInfo.xml")
      std::filesystem::create_symlink(entry.path(), root / "xml" / entry.path().filename());
  }
  std::ofstream(root / "xml" / "SkillInfo.xml")
      << "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<Infos>" << Skill(2001, 0, 0, 100)
      << Skill(2002, 0, 0, 300) << Skill(2003, 1, 1, 800) << "</Infos>\n";
  // The root is changed just for the start of the level, which reads the catalogue then. It is a
  // setting shared by the whole program, so it is put back at once.
  eng::Resources::SetRoot(root);
  StartKnapsackLevel();
  eng::Resources::SetRoot(real);
  EXPECT_EQ(SkillPage(), (std::vector<std::string>{"SkillItem2003"}));
  // Marked both bought and loaded, 2003 also fills its button at the first start, with no purchase
  // made.
  EXPECT_FALSE(Button(2).isEmpty);
  OpenKnapsack();
  // The shop knows it as owned too and refuses to sell it.
  TapPath(BuyPath(2003));
  EXPECT_EQ(NoticeText(), "This item have been puchased");
}

}  // namespace
}  // namespace wf::testing
