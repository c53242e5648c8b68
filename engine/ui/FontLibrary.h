#pragma once

#include <SDL.h>
#include <SDL_ttf.h>

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <tuple>
#include <unordered_map>

#include "engine/core/SdlPtr.h"
#include "engine/ui/GlyphMetrics.h"

namespace eng {

class Renderer;

// The fonts of the UI (SDL2_ttf): the main font "Fonts/main.ttf" and, for glyphs it lacks
// (Chinese labels, for instance), "Fonts/fallback.*", chosen glyph by glyph. It measures glyphs
// for layout and keeps white glyph textures of the current renderer, which texts tint.
// Without font files it logs one error, still measures (with made-up widths) and draws no
// glyphs, so texts lay out and nothing crashes.
class FontLibrary : public GlyphMetrics {
 public:
  static FontLibrary& Instance();
  ~FontLibrary() override;

  float Advance(char32_t codepoint, int size, int style) override;
  float LineHeight(int size) override;
  float Ascent(int size) override;

  // A glyph rasterised at a size in output pixels, white on transparent. `offsetX` is where
  // the image's left edge lies from the pen, `ascent` the image's top above the baseline,
  // both in output pixels. nullptr for glyphs with nothing to draw.
  struct GlyphImage {
    SDL_Texture* texture = nullptr;
    int width = 0;
    int height = 0;
    int offsetX = 0;
    int ascent = 0;
  };
  const GlyphImage* Glyph(Renderer& renderer, char32_t codepoint, int pixelSize, int style);

  // Whether the main font could be opened.
  bool available();
  // Which font serves a glyph: 0 the main font, 1 the fallback.
  int FontIndexFor(char32_t codepoint);
  // Closes the fonts and forgets every glyph (after the resources root changes).
  void Reset();

  static constexpr int kMaxPixelSize = 256;

 private:
  FontLibrary() = default;
  void Open();
  TTF_Font* Font(int index, int size, int style);
  void DropGlyphs(bool destroyTextures);

  struct CachedGlyph {
    SdlPtr<SDL_Texture> texture;
    GlyphImage image;
  };

  bool opened_ = false;
  std::string files_[2];
  std::map<std::tuple<int, int, int>, SdlPtr<TTF_Font>> fonts_;
  std::unordered_map<char32_t, int> fontIndex_;
  std::unordered_map<uint64_t, float> advances_;
  // Textures of the renderer glyphsRenderer_ (nullptr entries: nothing to draw).
  std::unordered_map<uint64_t, CachedGlyph> glyphs_;
  uint64_t glyphsRenderer_ = 0;
};

}  // namespace eng
