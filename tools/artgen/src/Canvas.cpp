/*
 * Holds a picture as premultiplied floats and paints into it by asking a shape for its signed
 * distance at each pixel centre. Shape fills go through the view to find the pixels to visit, turn
 * distance into coverage, and end in blendPixel, which does the mixing for each mode. Column
 * fills, pixel access, outlining and canvas copying work directly in pixel coordinates and ignore
 * the view. Colours passed in and out are straight; the buffer and sampleBilinear hold them
 * multiplied by alpha, and code that mixes the two forms would darken edges.
 */
#include "Canvas.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace artgen {

// A size below 1 becomes 1, so the buffer is never empty. The buffer size reads width_ and
// height_, which therefore have to stay declared before rgba_. All zeros means fully transparent.
Canvas::Canvas(int width, int height)
    : width_(std::max(width, 1)),
      height_(std::max(height, 1)),
      rgba_(static_cast<std::size_t>(width_) * height_ * 4, 0.0f) {}

// With scale 2, origin {10, 100} and yUp, the point {3, 5} lands on pixel {16, 90}. toShape undoes
// exactly this, so the two have to change together, and the scale must not be zero.
Vec2 Canvas::toPixel(Vec2 p) const {
  const float y = view_.yUp ? -p.y : p.y;
  return {view_.origin.x + view_.scale * p.x, view_.origin.y + view_.scale * y};
}

Vec2 Canvas::toShape(Vec2 pixel) const {
  const Vec2 q = (pixel - view_.origin) / view_.scale;
  return {q.x, view_.yUp ? -q.y : q.y};
}

void Canvas::fill(const Shape& shape, Color color, float feather, Blend blend) {
  if (shape.empty()) return;
  fillSpan(shape, nullptr, color, feather, blend, 0.0f);
  // The copies one canvas width to either side bring back what crosses an edge: on a 100-pixel
  // canvas, a part reaching x = 105 is painted again at 0 to 5 by the copy shifted by -100. Copies
  // that miss the canvas clip to an empty loop.
  if (wrapX_) {
    fillSpan(shape, nullptr, color, feather, blend, static_cast<float>(width_));
    fillSpan(shape, nullptr, color, feather, blend, -static_cast<float>(width_));
  }
}

void Canvas::fill(const Shape& shape, const Paint& paint, float feather, Blend blend) {
  if (shape.empty() || !paint) return;
  fillSpan(shape, &paint, Color{}, feather, blend, 0.0f);
  if (wrapX_) {
    fillSpan(shape, &paint, Color{}, feather, blend, static_cast<float>(width_));
    fillSpan(shape, &paint, Color{}, feather, blend, -static_cast<float>(width_));
  }
}

void Canvas::fillSpan(const Shape& shape, const Paint* paint, Color color, float feather,
                      Blend blend, float shiftPx) {
  // The lower limit keeps the division by soft below from meeting zero.
  const float soft = std::max(feather, 0.05f);
  const Rect& b = shape.bounds();
  const Vec2 p0 = toPixel(b.min);
  const Vec2 p1 = toPixel(b.max);
  const float margin = soft + 1.0f;
  // A yUp view swaps which corner is on top, so the smaller and larger pixel values are picked
  // afresh. The margin takes in the soft edge that lies outside the shape's bounds.
  const int x0 = std::max(0, static_cast<int>(std::floor(std::min(p0.x, p1.x) + shiftPx - margin)));
  const int x1 =
      std::min(width_ - 1, static_cast<int>(std::ceil(std::max(p0.x, p1.x) + shiftPx + margin)));
  const int y0 = std::max(0, static_cast<int>(std::floor(std::min(p0.y, p1.y) - margin)));
  const int y1 = std::min(height_ - 1, static_cast<int>(std::ceil(std::max(p0.y, p1.y) + margin)));
  for (int y = y0; y <= y1; ++y) {
    for (int x = x0; x <= x1; ++x) {
      // Taking the shift off again gives a wrapped copy the same shape-space point as the
      // original, so a paint function colours both alike.
      const Vec2 q =
          toShape({static_cast<float>(x) + 0.5f - shiftPx, static_cast<float>(y) + 0.5f});
      const float d = shape.distance(q) * view_.scale;
      // The edge itself gets half coverage. With feather 4 the paint is full 2 pixels inside and
      // gone 2 pixels outside.
      const float coverage = std::clamp(0.5f - d / soft, 0.0f, 1.0f);
      if (coverage <= 0.0f) continue;
      const Color c = paint ? (*paint)(q) : color;
      blendPixel((y * width_ + x) * 4, c, coverage, blend);
    }
  }
}

void Canvas::fillCel(const Shape& shape, const CelFill& cel) {
  if (shape.empty()) return;
  // The ink width is in shape units, unlike the pixel width of outlineSilhouette, so the rim
  // scales with the view.
  const float grow = cel.inked ? cel.inkWidth : 0.0f;
  const Rect b = shape.bounds().grown(grow);
  const Vec2 p0 = toPixel(b.min);
  const Vec2 p1 = toPixel(b.max);
  const int x0 = std::max(0, static_cast<int>(std::floor(std::min(p0.x, p1.x) - 2.0f)));
  const int x1 = std::min(width_ - 1, static_cast<int>(std::ceil(std::max(p0.x, p1.x) + 2.0f)));
  const int y0 = std::max(0, static_cast<int>(std::floor(std::min(p0.y, p1.y) - 2.0f)));
  const int y1 = std::min(height_ - 1, static_cast<int>(std::ceil(std::max(p0.y, p1.y) + 2.0f)));
  const float s = view_.scale;
  auto cover = [s](float d) { return std::clamp(0.5f - d * s, 0.0f, 1.0f); };
  for (int y = y0; y <= y1; ++y) {
    for (int x = x0; x <= x1; ++x) {
      const Vec2 q = toShape({static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f});
      const float d = shape.distance(q);
      const int index = (y * width_ + x) * 4;
      if (cel.inked) {
        const float inkCover = cover(d - grow);
        // The base lies inside the grown ink shape, so a pixel the ink misses needs no further
        // layers.
        if (inkCover <= 0.0f) continue;
        blendPixel(index, cel.ink, inkCover, Blend::Over);
      }
      const float baseCover = cover(d);
      if (baseCover <= 0.0f) continue;
      blendPixel(index, cel.base, baseCover, Blend::Over);
      // The larger of two distances intersects them: inside the shape and outside its moved copy.
      // For a circle of radius 10 and shadowShift {2, 0}, the point {-9, 0} gives max(-1, -1) and
      // is shaded, so the shadow lies opposite to the shift.
      const float shadowCover = cover(std::max(d, -shape.distance(q - cel.shadowShift)));
      if (shadowCover > 0.0f) blendPixel(index, cel.shadow, shadowCover, Blend::Over);
      const float lightCover =
          cover(std::max(d + cel.lightInset, -shape.distance(q + cel.lightShift)));
      if (lightCover > 0.0f) blendPixel(index, cel.light, lightCover, Blend::Over);
    }
  }
}

// The index is the offset of the pixel's red value and is not checked, so callers clip first.
void Canvas::blendPixel(int index, Color c, float coverage, Blend blend) {
  float* px = &rgba_[static_cast<std::size_t>(index)];
  const float a = std::clamp(c.a * coverage, 0.0f, 1.0f);
  switch (blend) {
    case Blend::Over:
      px[0] = c.r * a + px[0] * (1.0f - a);
      px[1] = c.g * a + px[1] * (1.0f - a);
      px[2] = c.b * a + px[2] * (1.0f - a);
      px[3] = a + px[3] * (1.0f - a);
      break;
    case Blend::Add:
      px[0] = std::min(1.0f, px[0] + c.r * a);
      px[1] = std::min(1.0f, px[1] + c.g * a);
      px[2] = std::min(1.0f, px[2] + c.b * a);
      px[3] = std::min(1.0f, px[3] + a);
      break;
    case Blend::Erase:
      for (int i = 0; i < 4; ++i) px[i] *= (1.0f - a);
      break;
    case Blend::Behind: {
      // Only the uncovered share takes paint: a pixel with alpha 0.75 gains at most 0.25, and an
      // opaque one stays unchanged.
      const float room = 1.0f - px[3];
      px[0] += c.r * a * room;
      px[1] += c.g * a * room;
      px[2] += c.b * a * room;
      px[3] += a * room;
      break;
    }
  }
}

void Canvas::fillColumns(const std::function<float(float)>& top,
                         const std::function<Color(float, float)>& paint) {
  for (int x = 0; x < width_; ++x) {
    const float fx = static_cast<float>(x) + 0.5f;
    const float t = top(fx);
    const int y0 = std::max(0, static_cast<int>(std::floor(t)));
    for (int y = y0; y < height_; ++y) {
      // For a top of 10.25, row 10 gets 0.75 coverage and the rows below are full. A top above the
      // canvas starts at row 0, and one below it paints nothing.
      const float coverage = std::clamp(static_cast<float>(y) + 1.0f - t, 0.0f, 1.0f);
      if (coverage <= 0.0f) continue;
      blendPixel((y * width_ + x) * 4, paint(fx, static_cast<float>(y) + 0.5f), coverage,
                 Blend::Over);
    }
  }
}

Color Canvas::pixel(int x, int y) const {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return Color{0, 0, 0, 0};
  const float* px = &rgba_[static_cast<std::size_t>(y * width_ + x) * 4];
  // Dividing by an alpha near zero would blow up the colour, so such a pixel reads as plain
  // transparent.
  if (px[3] <= 1e-6f) return Color{0, 0, 0, 0};
  return {px[0] / px[3], px[1] / px[3], px[2] / px[3], px[3]};
}

// Replaces the pixel instead of blending, and clamps before multiplying so that colour never
// exceeds alpha in the buffer.
void Canvas::setPixel(int x, int y, Color c) {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
  float* px = &rgba_[static_cast<std::size_t>(y * width_ + x) * 4];
  const float a = std::clamp(c.a, 0.0f, 1.0f);
  px[0] = std::clamp(c.r, 0.0f, 1.0f) * a;
  px[1] = std::clamp(c.g, 0.0f, 1.0f) * a;
  px[2] = std::clamp(c.b, 0.0f, 1.0f) * a;
  px[3] = a;
}

// Works in place, row by row: a function that reads other pixels of this canvas sees earlier ones
// already rewritten.
void Canvas::mapPixels(const std::function<Color(int, int, Color)>& fn) {
  for (int y = 0; y < height_; ++y) {
    for (int x = 0; x < width_; ++x) setPixel(x, y, fn(x, y, pixel(x, y)));
  }
}

void Canvas::outlineSilhouette(Color ink, float widthPx) {
  const int reach = static_cast<int>(std::ceil(widthPx + 1.0f));
  // The outline is gathered apart from the picture; inking at once would let fresh ink cast an
  // outline of its own.
  std::vector<float> grown(static_cast<std::size_t>(width_) * height_, 0.0f);
  for (int y = 0; y < height_; ++y) {
    for (int x = 0; x < width_; ++x) {
      // Only solid pixels cast the outline, so soft glows get none; the pixel's coverage
      // places the edge inside it.
      const float a = rgba_[static_cast<std::size_t>(y * width_ + x) * 4 + 3];
      if (a < 0.5f) continue;
      for (int dy = -reach; dy <= reach; ++dy) {
        for (int dx = -reach; dx <= reach; ++dx) {
          const int nx = x + dx;
          const int ny = y + dy;
          if (nx < 0 || ny < 0 || nx >= width_ || ny >= height_) continue;
          const float d = std::sqrt(static_cast<float>(dx * dx + dy * dy));
          // For width 3.5 and a solid pixel, distance 3 is full, 4 is half and 5 is nothing, which
          // matches a reach of 5. Taking the maximum keeps overlapping discs from adding up.
          const float k = std::clamp(widthPx + a - d, 0.0f, 1.0f);
          float& g = grown[static_cast<std::size_t>(ny * width_ + nx)];
          g = std::max(g, k);
        }
      }
    }
  }
  for (int i = 0; i < width_ * height_; ++i) {
    if (grown[static_cast<std::size_t>(i)] > 0.0f) {
      blendPixel(i * 4, ink, grown[static_cast<std::size_t>(i)], Blend::Behind);
    }
  }
}

// Whole numbers are pixel centres here: x = 2.25 takes 0.75 of column 2 and 0.25 of column 3.
// Neighbours outside add nothing, so the border fades out.
Color Canvas::sampleBilinear(float x, float y) const {
  const int ix = static_cast<int>(std::floor(x));
  const int iy = static_cast<int>(std::floor(y));
  const float fx = x - static_cast<float>(ix);
  const float fy = y - static_cast<float>(iy);
  float acc[4] = {0, 0, 0, 0};
  const int xs[2] = {ix, ix + 1};
  const int ys[2] = {iy, iy + 1};
  const float wx[2] = {1.0f - fx, fx};
  const float wy[2] = {1.0f - fy, fy};
  for (int j = 0; j < 2; ++j) {
    for (int i = 0; i < 2; ++i) {
      if (xs[i] < 0 || ys[j] < 0 || xs[i] >= width_ || ys[j] >= height_) continue;
      const float* px = &rgba_[static_cast<std::size_t>(ys[j] * width_ + xs[i]) * 4];
      for (int k = 0; k < 4; ++k) acc[k] += px[k] * wx[i] * wy[j];
    }
  }
  return {acc[0], acc[1], acc[2], acc[3]};  // premultiplied
}

void Canvas::draw(const Canvas& src, Vec2 pos, float scale, float opacity) {
  // A whole-pixel placement at full size skips resampling and copies the values as they are.
  if (scale == 1.0f && pos.x == std::floor(pos.x) && pos.y == std::floor(pos.y)) {
    drawAligned(src, static_cast<int>(pos.x), static_cast<int>(pos.y), opacity);
    return;
  }
  const float s = std::max(scale, 1e-3f);
  const int x0 = std::max(0, static_cast<int>(std::floor(pos.x)));
  const int y0 = std::max(0, static_cast<int>(std::floor(pos.y)));
  const int x1 = std::min(width_ - 1, static_cast<int>(std::ceil(pos.x + src.width_ * s)));
  const int y1 = std::min(height_ - 1, static_cast<int>(std::ceil(pos.y + src.height_ * s)));
  for (int y = y0; y <= y1; ++y) {
    for (int x = x0; x <= x1; ++x) {
      const float sx = (static_cast<float>(x) + 0.5f - pos.x) / s - 0.5f;
      const float sy = (static_cast<float>(y) + 0.5f - pos.y) / s - 0.5f;
      const Color p = src.sampleBilinear(sx, sy);
      const float a = p.a * opacity;
      if (a <= 0.0f) continue;
      float* px = &rgba_[static_cast<std::size_t>(y * width_ + x) * 4];
      // The sample already carries its alpha, so only the opacity is multiplied in.
      px[0] = p.r * opacity + px[0] * (1.0f - a);
      px[1] = p.g * opacity + px[1] * (1.0f - a);
      px[2] = p.b * opacity + px[2] * (1.0f - a);
      px[3] = a + px[3] * (1.0f - a);
    }
  }
}

void Canvas::drawAligned(const Canvas& src, int ox, int oy, float opacity) {
  // A negative offset starts at column 0 and reads further into the source: with ox = -3, column 0
  // shows source column 3.
  const int x0 = std::max(0, ox);
  const int y0 = std::max(0, oy);
  const int x1 = std::min(width_, ox + src.width_);
  const int y1 = std::min(height_, oy + src.height_);
  for (int y = y0; y < y1; ++y) {
    for (int x = x0; x < x1; ++x) {
      const float* sp = &src.rgba_[static_cast<std::size_t>((y - oy) * src.width_ + (x - ox)) * 4];
      const float a = sp[3] * opacity;
      if (a <= 0.0f) continue;
      float* px = &rgba_[static_cast<std::size_t>(y * width_ + x) * 4];
      for (int k = 0; k < 3; ++k) px[k] = sp[k] * opacity + px[k] * (1.0f - a);
      px[3] = a + px[3] * (1.0f - a);
    }
  }
}

void Canvas::fade(float opacity) {
  const float k = std::clamp(opacity, 0.0f, 1.0f);
  // All four values shrink together, which keeps the straight colour unchanged.
  for (float& v : rgba_) v *= k;
}

void Canvas::flipX() {
  for (int y = 0; y < height_; ++y) {
    // Going only halfway keeps pairs from being swapped back; in an odd width the middle column
    // stays put.
    for (int x = 0; x < width_ / 2; ++x) {
      const std::size_t a = static_cast<std::size_t>(y * width_ + x) * 4;
      const std::size_t b = static_cast<std::size_t>(y * width_ + (width_ - 1 - x)) * 4;
      for (int k = 0; k < 4; ++k) std::swap(rgba_[a + k], rgba_[b + k]);
    }
  }
}

}  // namespace artgen
