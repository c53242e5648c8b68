#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/Renderer.h"
#include "game/common/GameLayers.h"

namespace eng {
class Transform;
}

namespace wf {

// A picture placed in the world as the play scene would place it.
struct GalleryPlaced {
  std::string sprite;
  eng::Vec3 position;
  float scaleX = 1;  // negative: facing left
  const char* layer = GameLayers::kFighters;
  int order = 0;
};

// One page of the gallery. A page is any mix of: a sheet (rows of pictures fitted into cells),
// pictures placed in the world, live test fighters, and widgets built on the gallery's canvas.
struct GalleryPage {
  // The band at the top of every page with its number, title and hint, in view pixels.
  static constexpr float kTitleBand = 22;

  using Names = std::vector<std::string>;
  // Builds the page's widgets under `ui` (stretched over the whole canvas; the title band
  // covers its top kTitleBand pixels) and adds the view rectangles that get a cell frame.
  using UiBuilder = std::function<void(eng::Transform& ui, std::vector<eng::ViewRect>& cells)>;

  std::string title;
  std::string hint;  // shown at the right of the title band: what the keys do here
  // Sheet: each row shares the sheet's height evenly and its width among its pictures (or
  // among `columns` cells, when set, so a short last row keeps the grid).
  std::vector<Names> rows;
  int columns = 0;
  // The caption under a sheet picture, from its sprite name.
  std::function<std::string(const std::string&)> caption;
  std::vector<GalleryPlaced> placed;
  std::vector<eng::Vec3> fighters;  // live test fighters: key 1 knocks them up, key 2 hits them
  UiBuilder ui;
};

}  // namespace wf
