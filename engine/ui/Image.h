#pragma once

#include <string>

#include "engine/core/Targets.h"
#include "engine/ui/FillGeometry.h"
#include "engine/ui/Graphic.h"

namespace eng {

// A picture on a canvas: a sprite by resource name ("Sprites/UI/btn_attack") stretched over
// the element's rectangle and tinted by its colour; without a sprite, a plain rectangle of
// the colour. A fill method shows only part of it: bars along x or y, cooldown masks sweeping
// round from an origin.
class Image : public Graphic, public SpriteTarget, public FillTarget {
 public:
  Image() = default;
  explicit Image(std::string spriteName) : spriteName_(std::move(spriteName)) {}

  // SpriteTarget: empty shows a plain rectangle.
  void SetSpriteName(const std::string& name) override;
  const std::string& GetSpriteName() const override { return spriteName_; }

  FillMethod fillMethod() const { return fillMethod_; }
  void setFillMethod(FillMethod method) { fillMethod_ = method; }
  // See FillMethod for what the origins mean.
  int fillOrigin() const { return fillOrigin_; }
  void setFillOrigin(int origin) { fillOrigin_ = origin; }
  bool fillClockwise() const { return fillClockwise_; }
  void setFillClockwise(bool clockwise) { fillClockwise_ = clockwise; }
  // FillTarget: 0 .. 1 (values outside are clamped, a non-number counts as 0).
  float GetFillAmount() const override { return fillAmount_; }
  void SetFillAmount(float amount) override;

  // Sizes the rectangle to the sprite's texels (one texel per canvas pixel). A missing sprite
  // is logged and leaves the size as it was.
  void SetNativeSize();

  void DrawContent(Renderer& renderer, Vec2 offset, const Color* effectColor) override;
  void OnEnable() override;

 private:
  void DrawGeometry(Renderer& renderer, const Placement& placement, Vec2 rectMin, Vec2 rectSize,
                    Color color, const Sprite* sprite);
  // Starts decoding the picture before its first draw.
  void Prefetch() const;

  std::string spriteName_;
  FillMethod fillMethod_ = FillMethod::None;
  int fillOrigin_ = 0;
  bool fillClockwise_ = true;
  float fillAmount_ = 1;
};

}  // namespace eng
