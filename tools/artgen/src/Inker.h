#pragma once

#include "Canvas.h"
#include "Material.h"
#include "Shape.h"
#include "Vec2.h"

namespace artgen {

// Paints cel-shaded parts: a dark ink outline, the base tone, a shadow crescent on the side
// away from the light and one thin highlight on the lit side. Sizes are in shape units.
class Inker {
 public:
  struct Style {
    Color ink = Color::hex(0x1c1410);
    float inkWidth = 2.2f;
    Vec2 light{0.45f, 0.89f};  // towards the light, in shape space
    float shadowDepth = 4.0f;
    float lightDepth = 2.2f;
    float lightInset = 1.4f;
  };

  Inker(Canvas& canvas, Style style);

  Canvas& canvas() { return canvas_; }
  const Style& style() const { return style_; }

  // Outline, base, shadow and highlight. depthScale scales the shading offsets for small or
  // big parts.
  void part(const Shape& shape, const Material& m, float depthScale = 1.0f);
  void part(const Shape& shape, Color base, float depthScale = 1.0f) {
    part(shape, Material::of(base), depthScale);
  }
  // Base and shading without an outline (markings inside a part).
  void inlay(const Shape& shape, const Material& m, float depthScale = 1.0f);
  void flat(const Shape& shape, Color c, float feather = 1.0f);
  void ink(const Shape& shape) { flat(shape, style_.ink); }
  // An ink line along a polyline, tapered from w0 to w1.
  void line(Vec2 a, Vec2 b, float w0, float w1);

 private:
  CelFill cel(const Material& m, float depthScale, bool inked) const;

  Canvas& canvas_;
  Style style_;
};

}  // namespace artgen
