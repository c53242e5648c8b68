#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Prefabs.h"
#include "engine/core/Resources.h"
#include "engine/core/Scenes.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteRenderer.h"
#include "game/level/CharacterManager.h"
#include "game/level/GameLayers.h"
#include "game/prefabs/TestFighter.h"

// The art gallery: a contact sheet of every family of generated pictures, for a person to
// review (`windfist --scene gallery --headless --frames 2 --screenshot g.png`). Page 0 is the
// overview: the hero in many states, every enemy and boss, effects, items, scenery, a map
// segment and UI art. Page 1 stages a moment of a fight on a map. The next pages show whole
// folders, one grid each: every fighter, the
// effects, the items and scenery, the UI, the maps. Right / Left (or a tap on the right / left
// half) turn pages. To add art to it, add a row to Overview() or a folder to Folders().
namespace {

constexpr int kGallerySceneId = 100;
constexpr float kMargin = 6;      // view pixels around the sheet and between cells
constexpr float kFill = 0.94f;    // share of a cell a picture may fill
constexpr float kMaxZoom = 2.0f;  // small icons are enlarged at most this much
const eng::Color kPaper{0.93f, 0.89f, 0.80f, 1};
const eng::Color kCellLine{0.55f, 0.47f, 0.36f, 0.55f};

using Names = std::vector<std::string>;

// A page: rows of pictures; each row shares the sheet's height evenly and its width among
// its pictures (or among `columns` cells, when set, so a short last row keeps the grid).
// A picture placed in the world as the play scene would place it.
struct Placed {
  std::string sprite;
  eng::Vec3 position;
  float scaleX = 1;  // negative: facing left
  const char* layer = wf::GameLayers::kFighters;
  int order = 0;
};

struct Page {
  std::string title;
  std::vector<Names> rows;
  int columns = 0;
  std::vector<Placed> placed;       // a staged scene instead of a sheet
  std::vector<eng::Vec3> fighters;  // live test fighters: key 1 knocks them up, key 2 hits them
};

std::string Fighter(const std::string& who, const std::string& state) {
  return "Sprites/Fighters/" + who + "/" + state;
}

Names Prefixed(const std::string& folder, const Names& names) {
  Names out;
  for (const auto& n : names) out.push_back("Sprites/" + folder + "/" + n);
  return out;
}

Page Overview() {
  Page p;
  p.title = "overview";
  Names hero;
  for (const char* s : {"idle_0", "run_2", "atk1_2", "atk2_2", "atk3_3", "skill1_2", "skill2_3",
                        "skill3_3", "dodge_1", "hurt_0", "fly_1", "lie_0", "getup_2", "dead_1"}) {
    hero.push_back(Fighter("hero", s));
  }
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
Page Staged() {
  using L = wf::GameLayers;
  Page p;
  p.title = "staged";
  auto fighter = [&p](const std::string& who, const char* state, float x, float y, float facing,
                      int order) {
    p.placed.push_back({"Sprites/Fighters/shadow", {x, y, 0}, 1, L::kBackGround, 0});
    p.placed.push_back({Fighter(who, state), {x, y, 0}, facing, L::kFighters, order});
  };
  p.placed.push_back({"Sprites/Maps/map0", {0, 0, 0}, 1, L::kMapLayer, 0});
  p.placed.push_back({"Sprites/Scenery/tree", {-3.2f, -0.6f, 0}, 1, L::kBackGround, 1});
  p.placed.push_back({"Sprites/Scenery/lantern", {3.4f, -0.55f, 0}, 1, L::kBackGround, 1});
  fighter("hero", "atk3_3", -0.6f, -1.2f, 1, 2);
  fighter("1001", "hurt_0", 0.6f, -1.1f, -1, 1);
  fighter("1003", "run_2", 2.2f, -0.8f, -1, 0);
  fighter("2001", "idle_0", -2.4f, -1.7f, 1, 3);
  p.placed.push_back({"Sprites/Effects/spark_1", {0.45f, -0.2f, 0}, 1, L::kForeGround, 10});
  p.placed.push_back({"Sprites/Items/coin_0", {1.4f, -1.6f, 0}, 1, L::kFighters, 5});
  p.placed.push_back({"Sprites/Scenery/rock", {3.6f, -2.1f, 0}, 1, L::kForeGround, 20});
  return p;
}

// Live fighters on the first map: key 1 knocks every fighter into the air, where it flies,
// bounces once and gets up; key 2 gives every fighter a normal hit.
Page Fight() {
  Page p;
  p.title = "fight";
  p.placed.push_back({"Sprites/Maps/map0", {0, 0, 0}, 1, wf::GameLayers::kMapLayer, 0});
  p.fighters = {{-1, -1.25f, 0}, {1.5f, -1.6f, 0}};
  return p;
}

// Folders shown whole, one page each, in this order.
Names Folders() {
  Names out;
  for (const char* who : {"hero", "1001", "1002", "1003", "1004", "2001", "2002", "2003", "2004"})
    out.push_back(std::string("Sprites/Fighters/") + who);
  for (const char* f : {"Effects", "Items", "Scenery", "UI", "Maps"})
    out.push_back(std::string("Sprites/") + f);
  return out;
}

// A whole folder as a near-square grid (the view is 16:9, so more columns than rows).
Page FolderPage(const std::string& folder) {
  Names all = eng::Resources::ListFolder(folder, {".png"});
  Page p;
  p.title = folder;
  if (all.empty()) return p;
  int n = static_cast<int>(all.size());
  int cols = std::max(1, static_cast<int>(std::ceil(std::sqrt(n * 16.0 / 9.0))));
  p.columns = cols;
  for (int i = 0; i < n; i += cols) {
    p.rows.emplace_back(all.begin() + i, all.begin() + std::min(n, i + cols));
  }
  return p;
}

// Builds the pages as objects under one root each (only the current page active), draws the
// cell frames over them, and turns pages on input.
class GalleryBook : public eng::Component {
 public:
  void Start() override {
    pages_.push_back(Overview());
    pages_.push_back(Fight());
    pages_.push_back(Staged());
    for (const auto& folder : Folders()) {
      Page page = FolderPage(folder);
      if (!page.rows.empty()) pages_.push_back(std::move(page));
    }
    for (size_t i = 0; i < pages_.size(); ++i) BuildPage(i);
    Show(0);
  }

  void Update() override {
    using eng::Input;
    bool next = Input::GetKeyDown(SDL_SCANCODE_RIGHT) || Input::GetKeyDown(SDL_SCANCODE_SPACE);
    bool back = Input::GetKeyDown(SDL_SCANCODE_LEFT);
    if (Input::PointerDown()) (Input::PointerPosition().x >= 0.5f ? next : back) = true;
    int count = static_cast<int>(pages_.size());
    if (count == 0) return;
    if (next) Show((current_ + 1) % count);
    if (back) Show((current_ + count - 1) % count);
  }

  void OnEnable() override {
    if (eng::Renderer* r = eng::Renderer::Current()) {
      overlayRenderer_ = r->id();
      overlay_ = r->AddOverlay(0, [this](eng::Renderer& out) { DrawFrames(out); });
    }
  }
  void OnDisable() override {
    eng::Renderer* r = eng::Renderer::Current();
    if (r && r->id() == overlayRenderer_) r->RemoveOverlay(overlay_);
    overlayRenderer_ = 0;
  }

 private:
  struct Cell {
    eng::ViewRect rect;
  };

  void BuildPage(size_t index) {
    const Page& page = pages_[index];
    auto& root = eng::GameObject::Create("page " + page.title, &transform());
    root.SetActive(false);
    roots_.emplace_back(&root);
    cells_.emplace_back();
    for (const Placed& placed : page.placed) Stage(root, placed);
    for (eng::Vec3 at : page.fighters) {
      auto& fighter = eng::Prefabs::Instantiate(wf::TestFighter::kPath, at, {}, &root.transform());
      if (auto* registry = wf::CharacterManager::Instance()) registry->AddCharacter(fighter);
    }
    if (page.rows.empty()) return;
    float rowH = (eng::Renderer::kViewHeight - kMargin) / page.rows.size();
    for (size_t r = 0; r < page.rows.size(); ++r) {
      const Names& row = page.rows[r];
      size_t columns = page.columns > 0 ? page.columns : row.size();
      float cellW = (eng::Renderer::kViewWidth - kMargin) / columns;
      for (size_t c = 0; c < row.size(); ++c) {
        eng::ViewRect cell{kMargin + c * cellW, kMargin + r * rowH, cellW - kMargin,
                           rowH - kMargin};
        cells_.back().push_back({cell});
        Place(root, row[c], cell);
      }
    }
  }

  // One picture fitted into its cell, centred whatever its pivot.
  static void Place(eng::GameObject& page, const std::string& sprite, const eng::ViewRect& cell) {
    auto& o = eng::GameObject::Create(sprite, &page.transform());
    auto& sr = o.AddComponent<eng::SpriteRenderer>(sprite);
    const eng::Sprite* s = sr.sprite();
    eng::Camera* camera = eng::Camera::main();
    if (!s || !camera) return;
    float fit = std::min({cell.w / s->width, cell.h / s->height, kMaxZoom}) * kFill;
    // Cell centre in screen points (y up), moved so the picture's middle lands there.
    float cx = cell.x + cell.w / 2 + (s->pivot.x - 0.5f) * s->width * fit;
    float cy =
        eng::Renderer::kViewHeight - (cell.y + cell.h / 2) + (s->pivot.y - 0.5f) * s->height * fit;
    eng::Vec3 at = camera->ScreenToWorldPoint({cx, cy, -camera->transform().position().z});
    o.transform().setPosition({at.x, at.y, 0});
    o.transform().setLocalScale({fit, fit, 1});
  }

  static void Stage(eng::GameObject& page, const Placed& placed) {
    auto& o = eng::GameObject::Create(placed.sprite, &page.transform());
    o.transform().setPosition(placed.position);
    o.transform().setLocalScale({placed.scaleX, 1, 1});
    auto& sr = o.AddComponent<eng::SpriteRenderer>(placed.sprite);
    sr.setSortingLayerName(placed.layer);
    sr.setSortingOrder(placed.order);
  }

  void Show(int index) {
    if (index < 0 || index >= static_cast<int>(roots_.size()) || !roots_[index]) return;
    if (current_ >= 0 && roots_[current_]) roots_[current_]->SetActive(false);
    current_ = index;
    roots_[current_]->SetActive(true);
    eng::log::Event("gallery.page", {{"index", std::to_string(index)},
                                     {"title", pages_[index].title},
                                     {"of", std::to_string(pages_.size())}});
  }

  void DrawFrames(eng::Renderer& out) const {
    if (current_ < 0) return;
    for (const Cell& cell : cells_[current_]) {
      const eng::ViewRect& r = cell.rect;
      out.FillRect({r.x, r.y, r.w, 1}, kCellLine);
      out.FillRect({r.x, r.y + r.h - 1, r.w, 1}, kCellLine);
      out.FillRect({r.x, r.y + 1, 1, r.h - 2}, kCellLine);
      out.FillRect({r.x + r.w - 1, r.y + 1, 1, r.h - 2}, kCellLine);
    }
  }

  std::vector<Page> pages_;
  std::vector<eng::ObjectRef> roots_;
  std::vector<std::vector<Cell>> cells_;
  int current_ = -1;
  std::uint64_t overlayRenderer_ = 0;
  int overlay_ = 0;
};

void BuildGallery() {
  auto& cameraObject = eng::GameObject::Create("Main Camera");
  cameraObject.setTag(eng::Camera::kMainTag);
  cameraObject.transform().setPosition({0, 0, -10});
  auto& camera = cameraObject.AddComponent<eng::Camera>();
  camera.setOrthographicSize(eng::Camera::kDefaultSize);
  camera.setBackgroundColor(kPaper);
  eng::GameObject::Create("CharacterManager").AddComponent<wf::CharacterManager>();
  eng::GameObject::Create("Gallery").AddComponent<GalleryBook>();
}

const bool registered = eng::Scenes::Register(kGallerySceneId, "gallery", BuildGallery);

}  // namespace
