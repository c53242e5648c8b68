#pragma once

#include <memory>
#include <vector>

#include "engine/core/Component.h"

namespace eng {

class Graphic;
class Renderer;
class Transform;

// The root of a UI tree, drawn over the world. Its rectangle is the reference resolution of
// 854 x 480 canvas pixels, which is the renderer's view, so one canvas pixel is one view pixel
// and world positions of its elements are screen points (view pixels from the bottom-left).
//
// Root canvases are drawn in ascending sorting order (equal orders in the order they were
// first enabled), each in hierarchy order. A canvas inside another canvas's tree is part of
// that tree and draws with it. Adding a canvas also sets up the event system.
class Canvas : public Component {
 public:
  static constexpr float kReferenceWidth = 854;
  static constexpr float kReferenceHeight = 480;

  int sortingOrder() const { return sortingOrder_; }
  void setSortingOrder(int order) { sortingOrder_ = order; }
  // No canvas above it in the hierarchy.
  bool isRootCanvas() const;

  // Enabled root canvases on active objects, in drawing order (back to front).
  static std::vector<Canvas*> RootCanvases();
  // The graphics of a UI tree in drawing order: enabled graphics of active objects, parents
  // before children, skipping subtrees scaled to zero. Each graphic takes the alpha of the
  // canvas groups above it.
  static void CollectGraphics(const Transform& root, std::vector<Graphic*>& out);

  void Awake() override;
  void OnEnable() override;
  void Draw(Renderer& renderer);

 private:
  static void Collect(const Transform& root, std::vector<Graphic*>& out, float alpha);

  static inline std::vector<std::weak_ptr<Canvas>> canvases_;  // in order of first enabling
  int sortingOrder_ = 0;
  bool listed_ = false;
  std::vector<Graphic*> drawList_;  // reused every frame
};

}  // namespace eng
