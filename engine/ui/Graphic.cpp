/*
 * Draws a graphic with its effects and converts its y-up space to the y-down view. Render runs
 * DrawContent once for each shadow offset and then for the graphic itself, so the content covers
 * its shadows. CurrentPlacement supplies the pivot, scale and angle that ToView and ToViewPoint
 * apply.
 */
#include "engine/ui/Graphic.h"

#include <cmath>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Renderer.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Shadow.h"

namespace eng {

Color Graphic::DrawColor() const {
  return {color_.r * tint_.r, color_.g * tint_.g, color_.b * tint_.b,
          color_.a * tint_.a * groupAlpha_};
}

RectTransform& Graphic::rectTransform() const {
  return RectTransform::Of(gameObject());
}

void Graphic::Awake() {
  RectTransform::Of(gameObject());
}

void Graphic::Render(Renderer& renderer) {
  Color own = DrawColor();
  for (Shadow* effect : gameObject().GetComponents<Shadow>()) {
    if (!effect->isActiveAndEnabled()) continue;
    Color c = effect->effectColor();
    // Shadows fade along with the graphic and its canvas groups.
    c.a *= own.a;
    for (Vec2 offset : effect->Offsets()) DrawContent(renderer, offset, &c);
  }
  DrawContent(renderer, {0, 0}, nullptr);
}

Graphic::Placement Graphic::CurrentPlacement() const {
  const Transform& t = transform();
  Vec3 p = t.position();
  Vec3 s = t.lossyScale();
  return {{p.x, Renderer::kViewHeight - p.y}, {s.x, s.y}, -t.eulerAngles().z};
}

Graphic::ViewQuad Graphic::ToView(const Placement& pl, float x, float y, float width,
                                  float height) {
  float x0 = pl.pivotView.x + x * pl.scale.x;
  float x1 = pl.pivotView.x + (x + width) * pl.scale.x;
  float y0 = pl.pivotView.y - (y + height) * pl.scale.y;
  float y1 = pl.pivotView.y - y * pl.scale.y;
  ViewQuad q;
  // A negative scale reverses the edges: pivot 100, x -10, width 30 and scale -1 give 110 and 80.
  // Swapping keeps the size positive, and the flag records the mirroring.
  q.flipX = x1 < x0;
  q.flipY = y1 < y0;
  if (q.flipX) std::swap(x0, x1);
  if (q.flipY) std::swap(y0, y1);
  q.rect = {x0, y0, x1 - x0, y1 - y0};
  // Measured after the swap, from the final top-left corner: 100 - 80 = 20 in that example.
  q.pivot = {pl.pivotView.x - x0, pl.pivotView.y - y0};
  return q;
}

Vec2 Graphic::ToViewPoint(const Placement& pl, Vec2 local) {
  Vec2 d{local.x * pl.scale.x, -local.y * pl.scale.y};
  if (pl.angle != 0) {
    float r = pl.angle * kDegToRad;
    float c = std::cos(r), s = std::sin(r);
    // Clockwise on the screen is a positive angle in the y-down view.
    d = {d.x * c - d.y * s, d.x * s + d.y * c};
  }
  return pl.pivotView + d;
}

}  // namespace eng
