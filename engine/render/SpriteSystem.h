#pragma once

#include <memory>
#include <vector>

#include "engine/core/System.h"

namespace eng {

class Camera;
class Renderer;
class SpriteRenderer;

// The world's sprites, drawn back to front through a camera when the renderer draws a frame.
// It joins the world the first time a sprite renderer is enabled and keeps weak handles, so a
// destroyed sprite simply drops out.
class SpriteSystem : public System {
 public:
  static SpriteSystem& Instance();

  void Clear() override { sprites_.clear(); }
  void Add(SpriteRenderer& sprite);

  // Draws every visible sprite in drawing order (see SpriteRenderer); returns how many were
  // on the view.
  int Draw(Renderer& renderer, const Camera& camera);
  // Sprites listed now, shown or not.
  size_t count() const { return sprites_.size(); }

 private:
  struct Item {
    SpriteRenderer* sprite;
    int layer;
    int order;
    std::uint64_t creation;
  };
  void Collect();
  bool DrawOne(Renderer& renderer, const Camera& camera, const SpriteRenderer& sprite);

  std::vector<std::weak_ptr<SpriteRenderer>> sprites_;
  std::vector<Item> drawList_;  // kept between frames to spare allocations
};

}  // namespace eng
