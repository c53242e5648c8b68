/*
 * Describes the gallery's still pages and the fight page as data; nothing is created here. Rows of
 * sprite names become a sheet in GalleryBook::Sheet(), entries in `placed` go to fixed world
 * positions, and entries in `fighters` become live prefabs. Overview() and Staged() name their
 * pictures one by one, whereas Folders() has FolderPage() list what each art folder holds. Sprite
 * names are paths without a check at this point, so a misspelt one shows up only when the page is
 * built.
 */
#include "game/scenes/gallery/SheetPages.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Resources.h"

namespace wf {
namespace {

using Names = GalleryPage::Names;

std::string Fighter(const std::string& who, const std::string& state) {
  return "Sprites/Fighters/" + who + "/" + state;
}

// Keeps the order of `names`, which is the order of the cells in the row.
Names Prefixed(const std::string& folder, const Names& names) {
  Names out;
  for (const auto& n : names) out.push_back("Sprites/" + folder + "/" + n);
  return out;
}

// The picture's own name: the last part of its path.
std::string LastPart(const std::string& sprite) {
  size_t slash = sprite.rfind('/');
  return slash == std::string::npos ? sprite : sprite.substr(slash + 1);
}

// Fighter frames of many kinds side by side: "1001/run_3".
std::string WithKind(const std::string& sprite) {
  const std::string fighters = "Sprites/Fighters/";
  // "Sprites/Effects/spark_1" leaves here as "spark_1". A fighter frame keeps its kind, because
  // one row holds an "idle_0" of several kinds and the bare name would not tell them apart.
  if (sprite.compare(0, fighters.size(), fighters) != 0) return LastPart(sprite);
  std::string rest = sprite.substr(fighters.size());
  return rest.find('/') == std::string::npos ? LastPart(sprite) : rest;
}

}  // namespace

GalleryPage SheetPages::Overview() {
  GalleryPage p;
  p.title = "overview";
  p.hint = "a sample of every family of pictures";
  p.caption = WithKind;
  Names hero;
  for (const char* s : {"idle_0", "run_2", "atk1_2", "atk2_2", "atk3_3", "skill1_2", "skill2_3",
                        "skill3_3", "dodge_1", "hurt_0", "fly_1", "lie_0", "getup_2", "dead_1"}) {
    hero.push_back(Fighter("hero", s));
  }
  // `columns` stays 0 on this page, so each row divides the width by its own length: 14 hero
  // frames here, 16 soldier frames in the next row. Pictures added to a row shrink only that row's
  // cells.
  p.rows.push_back(hero);
  Names soldiers, bosses;
  for (const char* id : {"1001", "1002", "1003", "1004"}) {
    for (const char* s : {"idle_0", "run_3", "atk1_2", "hurt_0"})
      soldiers.push_back(Fighter(id, s));
  }
  for (const char* id : {"2001", "2002", "2003", "2004"}) {
    for (const char* s : {"idle_0", "atk1_2", "skill1_3", "fly_1"})
      bosses.push_back(Fighter(id, s));
  }
  p.rows.push_back(soldiers);
  p.rows.push_back(bosses);
  p.rows.push_back(
      Prefixed("Effects", {"spark_1", "bigspark_1", "blast_2", "dust_1", "appear_2", "death_2",
                           "skill2001_1", "skill2002_1", "skill2003_1", "boss2001_1", "boss2002_1",
                           "boss2003_1", "boss2004_1", "coinsparkle_1"}));
  Names things = Prefixed("Items", {"3001", "3002", "3003", "3004", "3005", "3006", "coin_0",
                                    "bomb_0", "cask_0", "cask_3"});
  for (const auto& s : Prefixed("Scenery", {"tree", "bamboo", "lantern", "rock", "statue", "fence",
                                            "pillar", "crate"})) {
    things.push_back(s);
  }
  things.push_back("Sprites/Fighters/shadow");
  p.rows.push_back(things);
  Names ui{"Sprites/Maps/map0"};
  for (const auto& s : Prefixed("UI", {"title", "panel", "dialog_box", "btn_attack", "btn_dodge",
                                       "btn_skill", "skill_2001", "joystick_base", "bar_frame",
                                       "bar_hp", "grade_S", "head_1", "portrait_hero", "slot"})) {
    ui.push_back(s);
  }
  p.rows.push_back(ui);
  return p;
}

// A moment of a fight on the first map at the play scene's zoom (size 2.4: one segment fills
// the view): scenery in both depth layers, fighters facing each other on their shadows, a
// spark and a coin. The ground band runs from y -0.5 to -2.
GalleryPage SheetPages::Staged() {
  using L = GameLayers;
  GalleryPage p;
  p.title = "staged";
  p.hint = "a still of a fight, as the play scene places it";
  // Adds the shadow and the fighter at the same point. Only the fighter takes `facing`, where -1
  // mirrors it, and `order`; the shadow stays in the background layer.
  auto fighter = [&p](const std::string& who, const char* state, float x, float y, float facing,
                      int order) {
    p.placed.push_back({"Sprites/Fighters/shadow", {x, y, 0}, 1, L::kBackGround, 0});
    p.placed.push_back({Fighter(who, state), {x, y, 0}, facing, L::kFighters, order});
  };
  p.placed.push_back({"Sprites/Maps/map0", {0, 0, 0}, 1, L::kMapLayer, 0});
  p.placed.push_back({"Sprites/Scenery/tree", {-3.2f, -0.6f, 0}, 1, L::kBackGround, 1});
  p.placed.push_back({"Sprites/Scenery/lantern", {3.4f, -0.55f, 0}, 1, L::kBackGround, 1});
  // The order rises as y falls, from 0 at y -0.8 to 3 at y -1.7, so a fighter standing lower on
  // the ground is drawn over those behind. Moving one up or down means adjusting its order as
  // well.
  fighter("hero", "atk3_3", -0.6f, -1.2f, 1, 2);
  fighter("1001", "hurt_0", 0.6f, -1.1f, -1, 1);
  fighter("1003", "run_2", 2.2f, -0.8f, -1, 0);
  fighter("2001", "idle_0", -2.4f, -1.7f, 1, 3);
  p.placed.push_back({"Sprites/Effects/spark_1", {0.45f, -0.2f, 0}, 1, L::kForeGround, 10});
  p.placed.push_back({"Sprites/Items/coin_0", {1.4f, -1.6f, 0}, 1, L::kFighters, 5});
  p.placed.push_back({"Sprites/Scenery/rock", {3.6f, -2.1f, 0}, 1, L::kForeGround, 20});
  return p;
}

GalleryPage SheetPages::Fight() {
  GalleryPage p;
  p.title = "fight";
  p.hint = "key 1: knock up   key 2: hit";
  p.placed.push_back({"Sprites/Maps/map0", {0, 0, 0}, 1, GameLayers::kMapLayer, 0});
  // Both points lie on the ground band, between y -0.5 and -2. GalleryBook::Fighters() puts a live
  // test fighter at each.
  p.fighters = {{-1, -1.25f, 0}, {1.5f, -1.6f, 0}};
  return p;
}

std::vector<GalleryPage> SheetPages::Folders() {
  std::vector<GalleryPage> pages;
  Names folders;
  // This list is separate from AnimationPages::Kinds(), so a new fighter has to be entered in
  // both.
  for (const char* who : {"hero", "1001", "1002", "1003", "1004", "2001", "2002", "2003", "2004"})
    folders.push_back(std::string("Sprites/Fighters/") + who);
  for (const char* f : {"Effects", "Items", "Scenery", "UI", "Maps"})
    folders.push_back(std::string("Sprites/") + f);
  for (const auto& folder : folders) {
    GalleryPage page = FolderPage(folder);
    // FolderPage() returns a page without rows for an empty folder; dropping it here keeps it out
    // of the page numbers.
    if (!page.rows.empty()) pages.push_back(std::move(page));
  }
  return pages;
}

// A whole folder as a near-square grid (the view is 16:9, so more columns than rows).
GalleryPage SheetPages::FolderPage(const std::string& folder) {
  Names all = eng::Resources::ListFolder(folder, {".png"});
  GalleryPage p;
  p.title = folder;
  p.caption = LastPart;
  // Leaves before the grid is worked out; the missing rows are the sign Folders() looks for.
  if (all.empty()) return p;
  int n = static_cast<int>(all.size());
  p.hint = std::to_string(n) + " pictures";
  // Nine pictures give sqrt(9 * 16 / 9) = 4 columns and rows of 4, 4 and 1. Forty give sqrt(71.1)
  // = 8.4, rounded up to 9 columns, and five rows.
  int cols = std::max(1, static_cast<int>(std::ceil(std::sqrt(n * 16.0 / 9.0))));
  // Without this the single picture in the last row of nine would get a cell as wide as the whole
  // sheet.
  p.columns = cols;
  for (int i = 0; i < n; i += cols) {
    // The min() stops the last row at the end of the list: with n = 9 and cols = 4, the row from 8
    // ends at 9, not 12.
    p.rows.emplace_back(all.begin() + i, all.begin() + std::min(n, i + cols));
  }
  return p;
}

}  // namespace wf
