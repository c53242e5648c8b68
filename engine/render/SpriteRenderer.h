#pragma once

#include <cstdint>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Targets.h"

namespace eng {

struct Sprite;
class Renderer;

// Draws a sprite at its object's world position, scaled by the world scale and turned by the
// world rotation about z; a negative x scale mirrors it (a negative y scale flips it upside
// down), as does flipX. Hidden while disabled or on an inactive object.
//
// Drawing order, back to front: sorting layer (SortingLayers), then sorting order, then
// creation order: of two sprites in the same layer with the same order, the one created later
// is drawn in front. (Position never decides: fighters set their orders themselves.)
class SpriteRenderer : public Component, public SpriteTarget, public ColorTarget {
 public:
  static constexpr const char* kDefaultLayer = "Default";

  SpriteRenderer();
  explicit SpriteRenderer(std::string spriteName);

  // SpriteTarget: a resource name ("Sprites/Items/coin_0"); empty shows nothing.
  void SetSpriteName(const std::string& name) override;
  const std::string& GetSpriteName() const override { return spriteName_; }
  // ColorTarget: the tint, alpha included.
  Color GetColor() const override { return color_; }
  void SetColor(Color color) override { color_ = color; }

  const std::string& sortingLayerName() const { return layerName_; }
  void setSortingLayerName(const std::string& name);
  int sortingOrder() const { return sortingOrder_; }
  void setSortingOrder(int order) { sortingOrder_ = order; }
  bool flipX() const { return flipX_; }
  void setFlipX(bool flip) { flipX_ = flip; }
  bool flipY() const { return flipY_; }
  void setFlipY(bool flip) { flipY_ = flip; }

  // The loaded sprite of the current renderer (nullptr with no renderer or no name).
  const Sprite* sprite() const;
  // Size of the picture in world units at scale 1 (100 texels per unit); zero without one.
  Vec2 size() const;

  // Keys of the draw order.
  int sortingLayerIndex() const;
  std::uint64_t creationIndex() const { return creation_; }

  void OnEnable() override;

 private:
  // Starts decoding the picture before its first draw.
  void Prefetch() const;

  std::string spriteName_;
  Color color_ = Color::White();
  std::string layerName_ = kDefaultLayer;
  int sortingOrder_ = 0;
  bool flipX_ = false;
  bool flipY_ = false;
  bool listed_ = false;
  std::uint64_t creation_;
  // Caches, refreshed when the renderer or the layer list changes.
  mutable const Sprite* sprite_ = nullptr;
  mutable std::uint64_t spriteEpoch_ = 0;
  mutable int layerIndex_ = 0;
  mutable unsigned layerVersion_ = 0;
};

}  // namespace eng
