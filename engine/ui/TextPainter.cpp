/*
 * Draws a whole layout as one textured quad, using the picture that TextTexture returns for it.
 * Markup colours must be in the picture itself, so they are drawn with a white tint that carries
 * only the text's alpha. Otherwise a single tint, the effect colour or the base colour, serves all
 * glyphs.
 */
#include "engine/ui/TextPainter.h"

#include <algorithm>
#include <cmath>

#include "engine/render/Renderer.h"
#include "engine/ui/TextTexture.h"

namespace eng {

Color TextPainter::GlyphColor(const TextLayout::Glyph& g, Color base) {
  if (!g.hasColor) return base;
  // Alphas multiply: 0.5 in markup on a text at 0.5 gives 0.25.
  return {g.color.r, g.color.g, g.color.b, g.color.a * base.a};
}

bool TextPainter::HasColouredGlyphs(const TextLayout& layout) {
  return std::any_of(layout.glyphs.begin(), layout.glyphs.end(),
                     [](const TextLayout::Glyph& g) { return g.hasColor; });
}

void TextPainter::Draw(Renderer& renderer, const TextLayout& layout, std::uint64_t layoutVersion,
                       TextTexture& texture, const Graphic::Placement& pl, Vec2 topLeft, Color base,
                       const Color* effectColor) {
  // Rasterised at the output's resolution so text stays sharp on large windows.
  float density = renderer.scale() * std::max(std::fabs(pl.scale.y), 0.01f);
  bool coloured = !effectColor && HasColouredGlyphs(layout);
  Color tint = effectColor ? *effectColor : coloured ? Color{1, 1, 1, base.a} : base;
  // Checked before asking for the picture, so invisible text costs no texture work.
  if (tint.a <= 0) return;
  const TextTexture::Picture* picture =
      texture.Get(renderer, layout, layoutVersion, density, coloured ? &base : nullptr);
  if (!picture) return;
  float left = topLeft.x + picture->offset.x;
  // The picture's offset counts y down while the element's space has y up, hence the subtraction.
  float top = topLeft.y - picture->offset.y;
  Graphic::ViewQuad q =
      Graphic::ToView(pl, left, top - picture->size.y, picture->size.x, picture->size.y);
  renderer.DrawTextureFlipped(picture->texture, nullptr, q.rect, tint, q.flip(), pl.angle,
                              &q.pivot);
}

}  // namespace eng
