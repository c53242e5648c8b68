#pragma once

#include "engine/core/Math.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/TextLayout.h"

namespace eng {

class Renderer;

// Draws laid-out text glyph by glyph with the font library's glyph textures, tinted per
// glyph: markup colours keep their hue and take the text's alpha, so fading a text fades its
// coloured words too.
class TextPainter {
 public:
  // `topLeft` is the text rectangle's top-left corner in the element's own space (y up).
  // With an effect colour every glyph is drawn in it (shadows, outlines).
  static void Draw(Renderer& renderer, const TextLayout& layout,
                   const Graphic::Placement& placement, Vec2 topLeft, Color base,
                   const Color* effectColor);
  static Color GlyphColor(const TextLayout::Glyph& glyph, Color base);
};

}  // namespace eng
