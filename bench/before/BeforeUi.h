#pragma once

namespace before {

class Renderer;

// The old UI pass: every root canvas in order, each graphic with its shadow and outline
// copies first; images as scaled quads, texts glyph by glyph from a glyph texture cache.
void DrawCanvases(Renderer& renderer);
// Frees the glyph textures of the old text drawing (before their renderer goes).
void ForgetGlyphs();

}  // namespace before
