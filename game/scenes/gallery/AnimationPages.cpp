/*
 * Lays out two pages of animated fighters from the tables in Kinds() and States(): a grid with one
 * looping state per cell, and a cast whose members run through their states above a caption.
 * Grid() and Cycle() fill in only a title, a hint and a UI builder; the widgets come into being
 * when GalleryBook::Build() calls that builder with the page's UI root. Both builders work out
 * their cells in view pixels below the title band, report them through `cells` for GalleryBook to
 * frame, and create the fighters through Fighter().
 */
#include "game/scenes/gallery/AnimationPages.h"

#include <algorithm>

#include "engine/anim/Animator.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/scenes/gallery/AnimationCell.h"
#include "game/scenes/gallery/GalleryLayout.h"

namespace wf {
namespace {

using L = GalleryLayout;

constexpr float kW = eng::Renderer::kViewWidth;
constexpr float kH = eng::Renderer::kViewHeight;
constexpr float kGap = 4;

// The grid: a column of kind names, a row of state names, one cell per kind and state.
constexpr float kNameColumn = 66;
constexpr float kStateRow = 13;

// The cast: the hero and the soldiers above, the bosses below.
constexpr int kCastPerRow = 5;
constexpr float kCastCaption = 30;
constexpr float kFootShare = 0.0391f;  // the fighters' foot point above the frame's bottom edge
const eng::Vec2 kShadowSize{96, 30};

}  // namespace

// The order is part of the layout: BuildCycle() breaks the list after five, so the hero and four
// soldiers fill the upper row and the bosses the lower one. A fifth soldier would spill into the
// bosses' row unless kCastPerRow changes too.
const std::vector<AnimationPages::Kind>& AnimationPages::Kinds() {
  static const std::vector<Kind> kinds{
      {"hero", "Feng"},      {"1001", "Bandit"},       {"1002", "Staff Bandit"},
      {"1003", "Brute"},     {"1004", "Blade Dancer"}, {"2001", "Iron Ox"},
      {"2002", "Red Crane"}, {"2003", "Shadow Monk"},  {"2004", "Lotus Queen"}};
  return kinds;
}

const std::vector<std::string>& AnimationPages::States() {
  static const std::vector<std::string> states{"idle",   "run",    "atk1",   "atk2",  "atk3",
                                               "skill1", "skill2", "skill3", "dodge", "hurt",
                                               "fly",    "bounce", "lie",    "getup", "dead"};
  return states;
}

std::string AnimationPages::Controller(const std::string& who) {
  return "anim/gallery_cycle_" + who;
}

GalleryPage AnimationPages::Grid() {
  GalleryPage p;
  p.title = "animations";
  p.hint = "every clip of every fighter, looping";
  p.ui = BuildGrid;
  return p;
}

GalleryPage AnimationPages::Cycle() {
  GalleryPage p;
  p.title = "animation cycle";
  p.hint = "each fighter plays its states in turn";
  p.ui = BuildCycle;
  return p;
}

AnimationCell& AnimationPages::Fighter(eng::Transform& parent, const eng::ViewRect& rect,
                                       const std::string& who) {
  // The animator is added first because the cell drives the Animator of its own object. Nothing
  // here chooses a state, so the caller follows up with Loop() or Cycle() on the returned cell.
  eng::Image& image = L::Picture(who, parent, rect, "");
  image.gameObject().AddComponent<eng::Animator>(Controller(who));
  return image.gameObject().AddComponent<AnimationCell>();
}

void AnimationPages::BuildGrid(eng::Transform& ui, std::vector<eng::ViewRect>& cells) {
  const auto& kinds = Kinds();
  const auto& states = States();
  const float top = GalleryPage::kTitleBand + kGap;
  // The tables share what the name column, title band, heading row and gaps leave over: with 15
  // states and 9 kinds, cellW = (kW - 70) / 15 and cellH = (kH - 43) / 9. A new state narrows the
  // columns, a new kind flattens the rows.
  const float cellW = (kW - kNameColumn - kGap) / states.size();
  const float cellH = (kH - top - kStateRow - kGap) / kinds.size();
  for (size_t s = 0; s < states.size(); ++s) {
    L::Label("state " + states[s], ui, {kNameColumn + s * cellW, top, cellW, kStateRow}, states[s],
             10);
  }
  for (size_t k = 0; k < kinds.size(); ++k) {
    const float y = top + kStateRow + k * cellH;
    L::Label(std::string("kind ") + kinds[k].who, ui, {kGap, y, kNameColumn - 2 * kGap, cellH},
             std::string("<b>") + kinds[k].who + "</b>\n<size=8>" + kinds[k].name + "</size>", 11,
             eng::TextAnchor::MiddleRight);
    for (size_t s = 0; s < states.size(); ++s) {
      eng::ViewRect cell{kNameColumn + s * cellW + 1, y + 1, cellW - 2, cellH - 2};
      cells.push_back(cell);
      // A square resting on the cell's bottom edge, so the pictures of a row share one base line.
      // A 40 x 30 cell gives a 30 x 30 picture, 5 pixels in from the left.
      const float side = std::min(cell.w, cell.h);
      eng::ViewRect picture{cell.x + (cell.w - side) / 2, cell.y + cell.h - side, side, side};
      Fighter(ui, picture, kinds[k].who).Loop(states[s]);
    }
  }
}

void AnimationPages::BuildCycle(eng::Transform& ui, std::vector<eng::ViewRect>& cells) {
  const auto& kinds = Kinds();
  const float top = GalleryPage::kTitleBand + kGap;
  // Rounds up, so a partly filled row still gets its height: (9 + 5 - 1) / 5 = 2.
  const int rows = (static_cast<int>(kinds.size()) + kCastPerRow - 1) / kCastPerRow;
  const float cellW = (kW - kGap) / kCastPerRow;
  const float cellH = (kH - top - kGap) / rows;
  for (size_t k = 0; k < kinds.size(); ++k) {
    const int row = static_cast<int>(k) / kCastPerRow;
    // For k = 5 to 8 the row is 1 and holds min(5, 9 - 5) = 4 cells.
    const int inRow =
        std::min<int>(kCastPerRow, static_cast<int>(kinds.size()) - row * kCastPerRow);
    const int column = static_cast<int>(k) % kCastPerRow;
    const float left = (kW - inRow * cellW) / 2;  // a short row is centred
    eng::ViewRect cell{left + column * cellW + kGap / 2, top + row * cellH, cellW - kGap,
                       cellH - kGap};
    cells.push_back(cell);
    const float side = std::min(cell.w, cell.h - kCastCaption);
    eng::ViewRect picture{cell.x + (cell.w - side) / 2, cell.y + 2, side, side};
    // In a picture 100 pixels high the foot point lies 3.91 pixels above the bottom edge; the
    // shadow is centred on it, 15 pixels above and 15 below.
    const float footY = picture.y + picture.h * (1 - kFootShare);
    L::Picture("shadow", ui,
               {picture.x + (side - kShadowSize.x) / 2, footY - kShadowSize.y / 2, kShadowSize.x,
                kShadowSize.y},
               "Sprites/Fighters/shadow");
    // Takes the rest of the cell under the picture: 28 pixels when the height limits the picture
    // (kCastCaption less the 2 above it), more when the width does.
    eng::Text& caption = L::Label(
        "caption", ui, {cell.x, picture.y + side, cell.w, cell.y + cell.h - picture.y - side},
        kinds[k].name, 13);
    Fighter(ui, picture, kinds[k].who).Cycle(&caption, kinds[k].name);
  }
}

}  // namespace wf
