#pragma once

#include <string>

#include "engine/core/Math.h"

namespace eng {

// Small interfaces by which the animation and tween services drive what draws, without knowing
// the drawing components. A component implements the ones it can serve; callers find them with
// GetComponent<SpriteTarget>() and friends.

// Shows a sprite by resource name ("Sprites/Fighters/hero/idle_0").
class SpriteTarget {
 public:
  virtual ~SpriteTarget() = default;
  virtual void SetSpriteName(const std::string& name) = 0;
  virtual const std::string& GetSpriteName() const = 0;
};

// Has a tint colour with alpha (sprites, images, texts).
class ColorTarget {
 public:
  virtual ~ColorTarget() = default;
  virtual Color GetColor() const = 0;
  virtual void SetColor(Color color) = 0;
};

// Has a fill amount in 0 .. 1 (filled images: bars, cooldown masks).
class FillTarget {
 public:
  virtual ~FillTarget() = default;
  virtual float GetFillAmount() const = 0;
  virtual void SetFillAmount(float amount) = 0;
};

}  // namespace eng
