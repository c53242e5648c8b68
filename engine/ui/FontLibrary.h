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

// The fonts of the UI (SDL2_ttf): the main font "Fonts/main.ttf" and, for glyphs it lacks
// (Chinese labels, for instance), "Fonts/fallback.*", chosen glyph by glyph. It measures glyphs
// for layout and keeps white glyph pictures, which texts compose into textures of their own.
// Without font files it logs one error, still measures (with made-up widths) and draws no
// glyphs, so texts lay out and nothing crashes.
class FontLibrary : public GlyphMetrics {
 public:
  static FontLibrary& Instance();
  ~FontLibrary() override = default;

  float Advance(char32_t codepoint, int size, int style) override;
  float LineHeight(int size) override;
  float Ascent(int size) override;

  // A glyph rasterised at a size in output pixels, white on clear (ARGB8888). `offsetX` is
  // where the picture's left edge lies from the pen, `ascent` its top above the baseline, both
  // in output pixels. nullptr for glyphs with nothing to draw. Valid until the next call.
  struct GlyphPicture {
    SdlPtr<SDL_Surface> surface;
    int offsetX = 0;
    int ascent = 0;
  };
  const GlyphPicture* Glyph(char32_t codepoint, int pixelSize, int style);

  // Whether the main font could be opened.
  bool available();
  // The glyph pictures kept.
  std::size_t glyphCount() const { return glyphs_.size(); }
  // Which font serves a glyph: 0 the main font, 1 the fallback.
  int FontIndexFor(char32_t codepoint);
  // Closes the fonts and forgets every glyph (after the resources root changes).
  void Reset();

  static constexpr int kMaxPixelSize = 256;

 private:
  FontLibrary() = default;
  void Open();
  TTF_Font* Font(int index, int size, int style);
  void ForgetEarlierScenes();
  bool opened_ = false;
  std::string files_[2];
  std::string bytes_[2];  // the files' contents, read by the fonts while they are open
  std::map<std::tuple<int, int, int>, SdlPtr<TTF_Font>> fonts_;
  std::unordered_map<char32_t, int> fontIndex_;
  std::unordered_map<uint64_t, float> advances_;
  // Null surfaces: nothing to draw.
  std::unordered_map<uint64_t, GlyphPicture> glyphs_;
  std::uint64_t scene_ = 0;  // the scene activation the fonts and glyphs serve
};

}  // namespace eng
