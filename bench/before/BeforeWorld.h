#pragma once

#include <cstdint>
#include <memory>
#include <vector>

namespace eng {
class Camera;
class SpriteRenderer;
}  // namespace eng

namespace before {

class Renderer;

// The old sprite system's drawing: every listed sprite renderer sorted by layer, order and
// creation each frame, placed through the camera and drawn whole, mirrored by a flipped copy.
class SceneSprites {
 public:
  // Lists every sprite renderer of the world now, as the old system had listed them.
  void ListWorld();
  void Draw(Renderer& renderer, const eng::Camera& camera);

 private:
  struct Item {
    eng::SpriteRenderer* sprite;
    int layer;
    int order;
    std::uint64_t creation;
  };
  void Collect();
  void DrawOne(Renderer& renderer, const eng::Camera& camera, const eng::SpriteRenderer& sprite);

  std::vector<std::weak_ptr<eng::SpriteRenderer>> sprites_;
  std::vector<Item> drawList_;
};

}  // namespace before
