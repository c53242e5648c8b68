#pragma once

#include <functional>
#include <vector>

#include "Color.h"
#include "Shape.h"
#include "Vec2.h"

namespace artgen {

// How a painted colour meets what is already on the canvas.
enum class Blend {
  Over,    // normal painting
  Add,     // light: glows, sparks
  Erase,   // cuts the painted coverage out of the canvas (by the colour's alpha)
  Behind,  // paints only where the canvas is still transparent
};

// One cel-shaded part in a single pass: ink rim, base, shadow crescent (where the shape moved
// by shadowShift no longer covers) and highlight (where the shape moved by lightShift no
// longer covers, kept lightInset inside the edge).
struct CelFill {
  bool inked = true;
  Color ink;
  float inkWidth = 2.0f;
  Color base;
  Color shadow;
  Color light;
  Vec2 shadowShift;
  Vec2 lightShift;
  float lightInset = 1.4f;
};

// Maps shape space to pixels: pixel = origin + scale * point, with y flipped when yUp.
struct View {
  float scale = 1.0f;
  Vec2 origin{0.0f, 0.0f};
  bool yUp = false;
};

// An RGBA picture in premultiplied floats with anti-aliased shape filling. Shapes are
// given in shape space (see View); coverage comes from the signed distance, so every edge
// is smooth without supersampling.
class Canvas {
 public:
  using Paint = std::function<Color(Vec2)>;  // colour at a shape-space point

  Canvas(int width, int height);

  int width() const { return width_; }
  int height() const { return height_; }

  void setView(const View& view) { view_ = view; }
  const View& view() const { return view_; }
  // Shapes crossing the left or right edge reappear on the other side (tiling pictures).
  void setWrapX(bool wrap) { wrapX_ = wrap; }

  // feather is the width of the soft edge in pixels (1 = crisp anti-aliasing).
  void fill(const Shape& shape, Color color, float feather = 1.0f, Blend blend = Blend::Over);
  void fill(const Shape& shape, const Paint& paint, float feather = 1.0f,
            Blend blend = Blend::Over);

  // Same result as filling the grown ink shape, the shape and both crescents one by one.
  void fillCel(const Shape& shape, const CelFill& cel);

  // Fills each pixel column from top(x) down to the bottom edge (pixel coordinates), with a
  // smooth top edge; fast for landscapes. paint gets the pixel position.
  void fillColumns(const std::function<float(float)>& top,
                   const std::function<Color(float, float)>& paint);

  // Straight colour of a pixel; outside the canvas is transparent.
  Color pixel(int x, int y) const;
  void setPixel(int x, int y, Color c);
  // Rewrites every pixel from its position and current colour.
  void mapPixels(const std::function<Color(int, int, Color)>& fn);

  // Draws an ink line of the given pixel width around everything painted so far.
  void outlineSilhouette(Color ink, float widthPx);
  // Places another canvas with its top-left corner at pixel pos, scaled, with opacity.
  void draw(const Canvas& src, Vec2 pos, float scale = 1.0f, float opacity = 1.0f);
  // Multiplies every pixel's opacity (fades a whole picture).
  void fade(float opacity);
  // Mirrors the picture left to right.
  void flipX();

  Vec2 toPixel(Vec2 p) const;
  Vec2 toShape(Vec2 pixel) const;

 private:
  void blendPixel(int index, Color c, float coverage, Blend blend);
  void fillSpan(const Shape& shape, const Paint* paint, Color color, float feather, Blend blend,
                float shiftPx);
  Color sampleBilinear(float x, float y) const;
  void drawAligned(const Canvas& src, int ox, int oy, float opacity);

  int width_;
  int height_;
  View view_;
  bool wrapX_ = false;
  std::vector<float> rgba_;  // premultiplied
};

}  // namespace artgen
