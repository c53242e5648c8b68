/*
 * Turns GalleryPage descriptions into scene objects and lets the viewer leaf through them. Start()
 * collects the pages, builds them all hidden and shows the first; after that Update() turns key
 * presses and taps into Show() calls, which only switch roots on and off. Sheet pictures are world
 * objects while their captions are canvas objects, and the two line up because Sheet() places both
 * from the same view rectangles. pages_ and built_ share one index. The cell frames are drawn
 * straight to the renderer, by an overlay that lasts from OnEnable() to OnDisable().
 */
#include "game/scenes/gallery/GalleryBook.h"

#include <algorithm>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Prefabs.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/level/CharacterManager.h"
#include "game/prefabs/TestFighter.h"
#include "game/scenes/gallery/AnimationPages.h"
#include "game/scenes/gallery/GalleryLayout.h"
#include "game/scenes/gallery/SheetPages.h"
#include "game/scenes/gallery/WidgetPage.h"

namespace wf {
namespace {

constexpr float kW = eng::Renderer::kViewWidth;
constexpr float kH = eng::Renderer::kViewHeight;
constexpr float kMargin = 6;      // view pixels around the sheet and between cells
constexpr float kFill = 0.94f;    // share of a cell a picture may fill
constexpr float kMaxZoom = 2.0f;  // small icons are enlarged at most this much
constexpr float kCaption = 11;    // the caption line under a sheet picture
constexpr int kCaptionSize = 9;
constexpr int kMinCaptionSize = 6;
constexpr int kTitleSize = 13;
constexpr int kHintSize = 11;
const eng::Color kCellLine{0.55f, 0.47f, 0.36f, 0.55f};
const eng::Color kBand{0.13f, 0.10f, 0.08f, 0.88f};
const eng::Color kBandText{0.96f, 0.92f, 0.84f, 1};
const eng::Color kBandHint{0.80f, 0.72f, 0.60f, 1};

}  // namespace

void GalleryBook::setCanvas(eng::GameObject& canvas) {
  canvas_ = &canvas;
}

void GalleryBook::Start() {
  if (!canvas_) eng::log::Error("gallery: no canvas set; pages show no titles or widgets");
  pages_.push_back(SheetPages::Overview());
  pages_.push_back(SheetPages::Fight());
  pages_.push_back(AnimationPages::Grid());
  pages_.push_back(AnimationPages::Cycle());
  pages_.push_back(WidgetPage::Make());
  pages_.push_back(SheetPages::Staged());
  for (GalleryPage& page : SheetPages::Folders()) pages_.push_back(std::move(page));
  // Building waits until the list is complete, because TitleBand() prints pages_.size() as the
  // total.
  for (size_t i = 0; i < pages_.size(); ++i) Build(i);
  Show(0);
}

void GalleryBook::Update() {
  using eng::Input;
  bool next = Input::GetKeyDown(SDL_SCANCODE_RIGHT) || Input::GetKeyDown(SDL_SCANCODE_SPACE);
  bool back = Input::GetKeyDown(SDL_SCANCODE_LEFT);
  for (int id = 0; id < Input::kMaxPointers; ++id) {
    const Input::Pointer& p = Input::GetPointer(id);
    if (p.down && !eng::EventSystem::IsPointerOverUI(id))
      (p.position.x >= 0.5f ? next : back) = true;
  }
  const int n = count();
  if (n == 0) return;
  // Wraps at both ends: with 20 pages, 19 leads to 0, and 0 goes back to (0 + 20 - 1) % 20 = 19.
  // Adding n matters, as -1 % n is -1 in C++ and Show() would ignore it. If both directions arrive
  // in one frame, the second step starts from the page just shown and the viewer ends up where
  // they began.
  if (next) Show((current_ + 1) % n);
  if (back) Show((current_ + n - 1) % n);
}

void GalleryBook::OnEnable() {
  if (eng::Renderer* r = eng::Renderer::Current()) {
    // The id is kept beside the overlay's number so that OnDisable() can tell whether the number
    // still belongs to the current renderer.
    overlayRenderer_ = r->id();
    overlay_ = r->AddOverlay(0, [this](eng::Renderer& out) { DrawFrames(out); });
  }
}

void GalleryBook::OnDisable() {
  eng::Renderer* r = eng::Renderer::Current();
  // A renderer that has replaced the first one is left alone, since the stored number was not
  // issued by it. The removal itself matters because the overlay's lambda holds `this`.
  if (r && r->id() == overlayRenderer_) r->RemoveOverlay(overlay_);
  overlayRenderer_ = 0;
}

void GalleryBook::Show(int index) {
  if (index < 0 || index >= static_cast<int>(built_.size())) return;
  auto setActive = [this](int i, bool on) {
    if (eng::GameObject* world = built_[i].world.get()) world->SetActive(on);
    if (eng::GameObject* ui = built_[i].ui.get()) ui->SetActive(on);
  };
  // Off before on: showing the current page again then leaves it active instead of hidden.
  if (current_ >= 0) setActive(current_, false);
  current_ = index;
  setActive(current_, true);
  eng::log::Event(kPageEvent, {{"index", std::to_string(index)},
                               {"title", pages_[index].title},
                               {"of", std::to_string(pages_.size())}});
}

void GalleryBook::Build(size_t index) {
  const GalleryPage& page = pages_[index];
  Built built;
  auto& world = eng::GameObject::Create("page " + page.title, &transform());
  // Switched off before it gets any children, so the pages built at start do not lie on top of
  // each other; Show() activates the chosen one.
  world.SetActive(false);
  built.world = &world;
  // Without a canvas the sheet is skipped too, although its pictures live in the world, because
  // its captions need a UI parent. Placed pictures and fighters are still built, and built_ still
  // gets its entry, so its indices keep matching pages_.
  if (eng::GameObject* canvas = canvas_.get()) {
    auto& ui = eng::GameObject::Create("page " + page.title, &canvas->transform());
    eng::RectTransform::Of(ui).Stretch();
    ui.SetActive(false);
    built.ui = &ui;
    if (page.ui) page.ui(ui.transform(), built.cells);
    Sheet(page, world.transform(), ui.transform(), built.cells);
    TitleBand(ui.transform(), index);
  }
  for (const GalleryPlaced& placed : page.placed) Stage(world.transform(), placed);
  Fighters(page, world.transform());
  built_.push_back(std::move(built));
}

void GalleryBook::TitleBand(eng::Transform& ui, size_t index) const {
  const GalleryPage& page = pages_[index];
  const float h = GalleryPage::kTitleBand;
  GalleryLayout::Picture("title band", ui, {0, 0, kW, h}, "", kBand);
  const std::string number = std::to_string(index + 1) + " / " + std::to_string(pages_.size());
  GalleryLayout::Label("title", ui, {8, 0, kW / 2, h}, "<b>" + number + "</b>   " + page.title,
                       kTitleSize, eng::TextAnchor::MiddleLeft, kBandText);
  GalleryLayout::Label("hint", ui, {kW / 2, 0, kW / 2 - 8, h},
                       page.hint + "      \xE2\x86\x90 \xE2\x86\x92 turn pages", kHintSize,
                       eng::TextAnchor::MiddleRight, kBandHint);
}

void GalleryBook::Sheet(const GalleryPage& page, eng::Transform& world, eng::Transform& ui,
                        std::vector<eng::ViewRect>& cells) const {
  if (page.rows.empty()) return;
  const float top = GalleryPage::kTitleBand + kMargin;
  const float rowH = (kH - top) / page.rows.size();
  for (size_t r = 0; r < page.rows.size(); ++r) {
    const GalleryPage::Names& row = page.rows[r];
    // Without a fixed column count a row fills the width by itself, so a row of 14 pictures gets
    // wider cells than one of 19. With either count, a full row ends at kW - kMargin.
    const size_t columns = page.columns > 0 ? page.columns : row.size();
    const float cellW = (kW - kMargin) / columns;
    std::vector<eng::Text*> captions;
    int captionSize = kCaptionSize;
    for (size_t c = 0; c < row.size(); ++c) {
      eng::ViewRect cell{kMargin + c * cellW, top + r * rowH, cellW - kMargin, rowH - kMargin};
      cells.push_back(cell);
      eng::ViewRect picture = cell;
      if (page.caption) {
        // Only the picture's area shrinks; the rectangle already stored in `cells` stays whole, so
        // the frame encloses the caption as well.
        picture.h -= kCaption;
        eng::Text& caption = GalleryLayout::Label(
            "caption", ui, {cell.x, cell.y + cell.h - kCaption - 1, cell.w, kCaption},
            page.caption(row[c]), kCaptionSize, eng::TextAnchor::MiddleCenter,
            GalleryLayout::kFadedInk);
        GalleryLayout::ShrinkToFit(caption, cell.w - 2, kMinCaptionSize);
        // Tracks the smallest size of the row: captions that fit at 9, 7 and 8 all end up at 7.
        captionSize = std::min(captionSize, caption.fontSize());
        captions.push_back(&caption);
      }
      Place(world, row[c], picture);
    }
    // One size for the whole row reads better than each caption at its own.
    for (eng::Text* caption : captions) caption->setFontSize(captionSize);
  }
}

void GalleryBook::Fighters(const GalleryPage& page, eng::Transform& world) const {
  for (eng::Vec3 at : page.fighters) {
    auto& fighter = eng::Prefabs::Instantiate(TestFighter::kPath, at, {}, &world);
    // Without a CharacterManager the fighter is still created, just not registered.
    if (auto* registry = CharacterManager::Instance()) registry->AddCharacter(fighter);
  }
}

void GalleryBook::Place(eng::Transform& world, const std::string& sprite,
                        const eng::ViewRect& cell) {
  // Created before the checks below, so with no sprite or no main camera the object remains, at
  // its initial position and scale.
  auto& o = eng::GameObject::Create(sprite, &world);
  auto& sr = o.AddComponent<eng::SpriteRenderer>(sprite);
  const eng::Sprite* s = sr.sprite();
  eng::Camera* camera = eng::Camera::main();
  if (!s || !camera) return;
  // A 100 x 50 sprite in a 60 x 40 cell gets min(0.6, 0.8, 2) * 0.94 = 0.564. A 10 x 10 icon there
  // is held by kMaxZoom and gets 1.88.
  float fit = std::min({cell.w / s->width, cell.h / s->height, kMaxZoom}) * kFill;
  // Cell centre in screen points (y up), moved so the picture's middle lands there.
  float cx = cell.x + cell.w / 2 + (s->pivot.x - 0.5f) * s->width * fit;
  // The cell's y runs down and the screen's up, hence kH minus the centre. A pivot at the bottom
  // edge (y = 0) moves the object down by half the drawn height, which brings the picture's middle
  // back to the centre.
  float cy = kH - (cell.y + cell.h / 2) + (s->pivot.y - 0.5f) * s->height * fit;
  // The depth passed is the camera's distance to the plane z = 0. This is worked out once, at
  // build time, so a camera moved later would pull the pictures away from their frames and
  // captions.
  eng::Vec3 at = camera->ScreenToWorldPoint({cx, cy, -camera->transform().position().z});
  o.transform().setPosition({at.x, at.y, 0});
  // Using `fit` as the scale relies on a sprite at scale 1 covering one view pixel per picture
  // pixel.
  o.transform().setLocalScale({fit, fit, 1});
}

void GalleryBook::Stage(eng::Transform& world, const GalleryPlaced& placed) {
  auto& o = eng::GameObject::Create(placed.sprite, &world);
  o.transform().setPosition(placed.position);
  o.transform().setLocalScale({placed.scaleX, 1, 1});
  auto& sr = o.AddComponent<eng::SpriteRenderer>(placed.sprite);
  sr.setSortingLayerName(placed.layer);
  sr.setSortingOrder(placed.order);
}

void GalleryBook::DrawFrames(eng::Renderer& out) const {
  // The overlay is registered in OnEnable() and may run before Start() has shown a page, while
  // current_ is still -1.
  if (current_ < 0 || current_ >= static_cast<int>(built_.size())) return;
  for (const eng::ViewRect& r : built_[current_].cells) {
    out.FillRect({r.x, r.y, r.w, 1}, kCellLine);
    out.FillRect({r.x, r.y + r.h - 1, r.w, 1}, kCellLine);
    // The upright lines leave out the top and bottom pixel: the colour is translucent, so
    // overlapping lines would make the corners stand out.
    out.FillRect({r.x, r.y + 1, 1, r.h - 2}, kCellLine);
    out.FillRect({r.x + r.w - 1, r.y + 1, 1, r.h - 2}, kCellLine);
  }
}

}  // namespace wf
