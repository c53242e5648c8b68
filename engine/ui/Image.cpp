/*
 * Draws a sprite or a plain coloured rectangle, whole or in part. DrawContent crops straight fills
 * to a single quad and hands radial sweeps and turned plain rectangles to DrawGeometry as
 * triangles. Both paths work in fractions of the element's rectangle and reach the view through
 * the current placement. Naming a sprite or enabling the element asks the renderer to prefetch it.
 */
#include "engine/ui/Image.h"

#include <cmath>
#include <vector>

#include "engine/render/Renderer.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/SpriteSize.h"

namespace eng {

void Image::SetFillAmount(float amount) {
  // Infinity counts as 0 as well, so it empties the fill, while 1.5 clamps to 1.
  fillAmount_ = std::isfinite(amount) ? Clamp01(amount) : 0.0f;
}

void Image::SetNativeSize() {
  Vec2 size;
  if (SpriteSize::Lookup(spriteName_, size)) rectTransform().SetSize(size);
}

void Image::DrawContent(Renderer& renderer, Vec2 offset, const Color* effectColor) {
  Color color = effectColor ? *effectColor : DrawColor();
  if (color.a <= 0) return;
  RectTransform::Rect rect = rectTransform().rect();
  Vec2 min = rect.min() + offset;
  Vec2 size = rect.size();
  const Sprite* sprite = spriteName_.empty() ? nullptr : renderer.GetSprite(spriteName_);
  Placement pl = CurrentPlacement();
  bool radial = fillMethod_ == FillMethod::Radial360 && fillAmount_ < 1;
  // FillRect takes no angle, so a turned plain rectangle must go as triangles; a radial fill at 1
  // needs none and can use the quad.
  if (radial || (!sprite && pl.angle != 0)) {
    DrawGeometry(renderer, pl, min, size, color, sprite);
    return;
  }
  FillGeometry::Box box = FillGeometry::Crop(fillMethod_, fillOrigin_, fillAmount_);
  Vec2 shown = box.max - box.min;
  if (shown.x <= 0 || shown.y <= 0) return;
  // A box from 0 to 0.25 along x, on a rectangle 200 wide starting at -100, covers -100 to -50.
  ViewQuad q = ToView(pl, min.x + box.min.x * size.x, min.y + box.min.y * size.y, shown.x * size.x,
                      shown.y * size.y);
  if (!sprite) {
    renderer.FillRect(q.rect, color);
    return;
  }
  // Texels count from the top-left; the box from the bottom-left.
  SDL_Rect src{static_cast<int>(std::lround(box.min.x * sprite->width)),
               static_cast<int>(std::lround((1 - box.max.y) * sprite->height)),
               static_cast<int>(std::lround(shown.x * sprite->width)),
               static_cast<int>(std::lround(shown.y * sprite->height))};
  // Rounding can leave no texels: 0.01 of a sprite 40 wide is 0.4, which rounds to 0.
  if (src.w <= 0 || src.h <= 0) return;
  renderer.DrawSpritePart(*sprite, src, q.rect, color, q.flip(), pl.angle, &q.pivot);
}

void Image::DrawGeometry(Renderer& renderer, const Placement& pl, Vec2 rectMin, Vec2 rectSize,
                         Color color, const Sprite* sprite) {
  std::vector<Vec2> tris =
      FillGeometry::Triangles(fillMethod_, fillOrigin_, fillAmount_, fillClockwise_);
  // The texture of a cropped frame covers only its area (in 0 .. 1 of the frame, y up here).
  FillGeometry::Box area{{0, 0}, {1, 1}};
  if (sprite && sprite->cropped() && sprite->width > 0 && sprite->height > 0) {
    const SDL_Rect& a = sprite->area;
    float w = static_cast<float>(sprite->width), h = static_cast<float>(sprite->height);
    // In a 100 x 100 frame, an area at (10, 20) sized 50 x 60 becomes (0.1, 0.2) to (0.6, 0.8).
    area = {{a.x / w, 1 - (a.y + a.h) / h}, {(a.x + a.w) / w, 1 - a.y / h}};
    tris = FillGeometry::ClipToBox(tris, area);
  }
  if (tris.empty()) return;
  Vec2 span = area.max - area.min;
  std::vector<ViewVertex> vertices;
  vertices.reserve(tris.size());
  for (Vec2 n : tris) {
    Vec2 local{rectMin.x + n.x * rectSize.x, rectMin.y + n.y * rectSize.y};
    // Rescales from the frame to the area and turns y down: in that area, (0.35, 0.5) samples the
    // texture at (0.5, 0.5).
    Vec2 uv{(n.x - area.min.x) / span.x, 1 - (n.y - area.min.y) / span.y};
    vertices.push_back({ToViewPoint(pl, local), color, uv});
  }
  renderer.DrawGeometry(vertices, sprite ? sprite->texture : nullptr);
}

void Image::SetSpriteName(const std::string& name) {
  spriteName_ = name;
  // An inactive element waits for OnEnable to prefetch.
  if (isActiveAndEnabled()) Prefetch();
}

void Image::OnEnable() {
  Prefetch();
}

void Image::Prefetch() const {
  if (Renderer* r = Renderer::Current()) r->PrefetchSprite(spriteName_);
}

}  // namespace eng
