#include "engine/ui/TextPainter.h"

#include <algorithm>
#include <cmath>

#include "engine/render/Renderer.h"
#include "engine/ui/FontLibrary.h"

namespace eng {

Color TextPainter::GlyphColor(const TextLayout::Glyph& g, Color base) {
  if (!g.hasColor) return base;
  return {g.color.r, g.color.g, g.color.b, g.color.a * base.a};
}

void TextPainter::Draw(Renderer& renderer, const TextLayout& layout, const Graphic::Placement& pl,
                       Vec2 topLeft, Color base, const Color* effectColor) {
  FontLibrary& fonts = FontLibrary::Instance();
  if (!fonts.available()) return;
  // Rasterise at the output's resolution so text stays sharp on large windows.
  float density = renderer.scale() * std::max(std::fabs(pl.scale.y), 0.01f);
  for (const TextLayout::Glyph& g : layout.glyphs) {
    if (g.codepoint <= ' ') continue;
    Color color = effectColor ? *effectColor : GlyphColor(g, base);
    if (color.a <= 0) continue;
    int pixels = static_cast<int>(std::lround(g.size * density));
    const FontLibrary::GlyphImage* image = fonts.Glyph(renderer, g.codepoint, pixels, g.style);
    if (!image) continue;
    float k = static_cast<float>(g.size) / static_cast<float>(std::max(pixels, 1));
    float w = image->width * k, h = image->height * k;
    float left = topLeft.x + g.x + image->offsetX * k;
    float top = topLeft.y - (g.baseline - image->ascent * k);
    Graphic::ViewQuad q = Graphic::ToView(pl, left, top - h, w, h);
    renderer.DrawTextureFlipped(image->texture, nullptr, q.rect, color, q.flip(), pl.angle,
                                &q.pivot);
  }
}

}  // namespace eng
