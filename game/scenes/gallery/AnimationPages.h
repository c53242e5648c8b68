#pragma once

#include <string>
#include <vector>

#include "game/scenes/gallery/GalleryPage.h"

namespace wf {

class AnimationCell;

// The gallery's pages of live animation, played by the engine's Animator through the
// gallery controllers (resources/anim/gallery_cycle*.xml): a grid of every state of every
// fighter kind, each cell looping one clip, and the cast side by side, each playing its states
// in turn under a caption naming the state.
class AnimationPages {
 public:
  struct Kind {
    const char* who;   // the folder under Sprites/Fighters
    const char* name;  // who it is in the game
  };
  static const std::vector<Kind>& Kinds();
  static const std::vector<std::string>& States();
  // The gallery controller of a kind: "anim/gallery_cycle_<who>".
  static std::string Controller(const std::string& who);

  static GalleryPage Grid();
  static GalleryPage Cycle();

 private:
  static void BuildGrid(eng::Transform& ui, std::vector<eng::ViewRect>& cells);
  static void BuildCycle(eng::Transform& ui, std::vector<eng::ViewRect>& cells);
  // A fighter playing through its controller, shown by an image over `rect`.
  static AnimationCell& Fighter(eng::Transform& parent, const eng::ViewRect& rect,
                                const std::string& who);
};

}  // namespace wf
