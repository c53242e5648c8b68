#pragma once

#include <string>
#include <vector>

#include "game/scenes/gallery/GalleryPage.h"

namespace wf {

// The gallery's pages of still pictures: the overview (the hero in many states, every enemy
// and boss, effects, items, scenery and UI art), a staged moment of a fight, the live test
// fighters, and one sheet per art folder. To add art, add a row to Overview() or a folder to
// Folders().
class SheetPages {
 public:
  static GalleryPage Overview();
  // Live fighters on the first map: key 1 knocks every fighter into the air, where it flies,
  // bounces once and gets up; key 2 gives every fighter a normal hit.
  static GalleryPage Fight();
  static GalleryPage Staged();
  // Every folder of Folders() that holds pictures, as a near-square grid each.
  static std::vector<GalleryPage> Folders();

 private:
  static GalleryPage FolderPage(const std::string& folder);
};

}  // namespace wf
