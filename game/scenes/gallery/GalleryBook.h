#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/render/Renderer.h"
#include "game/scenes/gallery/GalleryPage.h"

namespace eng {
class Transform;
}  // namespace eng

namespace wf {

// The gallery's pages, for a person to review and for screenshot tests: each page is built
// once as a world root (under this object) and a UI root (under the gallery canvas); only the
// shown page is active. Right or Space turns to the next page, Left back; a tap on the right or
// left half of the screen does the same unless it lands on a widget. Every page change logs
// `gallery.page index=... title=... of=...`.
class GalleryBook : public eng::Component {
 public:
  static constexpr const char* kPageEvent = "gallery.page";

  // The canvas the pages' widgets and titles are built on; set before the first frame.
  void setCanvas(eng::GameObject& canvas);

  void Start() override;
  void Update() override;
  void OnEnable() override;
  void OnDisable() override;

  int current() const { return current_; }
  int count() const { return static_cast<int>(pages_.size()); }
  // The title of the page shown; empty before the first frame.
  std::string title() const { return current_ >= 0 ? pages_[current_].title : std::string(); }
  void Show(int index);

 private:
  struct Built {
    eng::ObjectRef world;
    eng::ObjectRef ui;
    std::vector<eng::ViewRect> cells;
  };

  void Build(size_t index);
  void TitleBand(eng::Transform& ui, size_t index) const;
  void Sheet(const GalleryPage& page, eng::Transform& world, eng::Transform& ui,
             std::vector<eng::ViewRect>& cells) const;
  void Fighters(const GalleryPage& page, eng::Transform& world) const;
  // One picture fitted into a cell of the sheet, centred whatever its pivot.
  static void Place(eng::Transform& world, const std::string& sprite, const eng::ViewRect& cell);
  static void Stage(eng::Transform& world, const GalleryPlaced& placed);
  void DrawFrames(eng::Renderer& out) const;

  std::vector<GalleryPage> pages_;
  std::vector<Built> built_;
  eng::ObjectRef canvas_;
  int current_ = -1;
  std::uint64_t overlayRenderer_ = 0;
  int overlay_ = 0;
};

}  // namespace wf
