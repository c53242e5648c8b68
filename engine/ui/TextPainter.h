#pragma once

#include <cstdint>

#include "engine/core/Math.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/TextLayout.h"

namespace eng {

class Renderer;
class TextTexture;

// Draws laid-out text through its TextTexture, tinted: markup colours keep their hue and take
// the text's alpha, so fading a text fades its coloured words too; with an effect colour every
// glyph is drawn in it (shadows, outlines).
class TextPainter {
 public:
  // `topLeft` is the text rectangle's top-left corner in the element's own space (y up).
  // `layoutVersion` changes whenever the layout does.
  static void Draw(Renderer& renderer, const TextLayout& layout, std::uint64_t layoutVersion,
                   TextTexture& texture, const Graphic::Placement& placement, Vec2 topLeft,
                   Color base, const Color* effectColor);
  static Color GlyphColor(const TextLayout::Glyph& glyph, Color base);
  // Whether markup colours any glyph.
  static bool HasColouredGlyphs(const TextLayout& layout);
};

}  // namespace eng
