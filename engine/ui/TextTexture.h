#pragma once

#include <SDL.h>

#include <cstdint>

#include "engine/core/Math.h"
#include "engine/core/SdlPtr.h"
#include "engine/ui/TextLayout.h"

namespace eng {

class Renderer;

// A text's glyphs composed into one texture of the renderer that shows it, so a label costs
// one copy a frame instead of one per glyph. It is made again only when the layout changes,
// the glyphs' size in output pixels changes (a window resize, a scale tween) or, for text with
// coloured words, the text's own colour does.
//
// Two pictures are kept: the glyphs in white, which a tint colours (plain text, and the
// shadow and outline copies that draw everything in one colour), and, where markup colours
// words, the glyphs in their own colours over the text's colour.
class TextTexture {
 public:
  // The texture and where it lies: `offset` from the text's top-left corner and `size`, both
  // in element units (the layout's), y down.
  struct Picture {
    SDL_Texture* texture = nullptr;
    Vec2 offset;
    Vec2 size;
  };

  TextTexture() = default;
  TextTexture(const TextTexture&) = delete;
  TextTexture& operator=(const TextTexture&) = delete;
  ~TextTexture();

  // The picture of a layout (known by its version: equal versions, equal layouts) drawn at
  // `density` output pixels per element unit; `base` null for the white glyphs, else the
  // text's colour under the markup colours. nullptr when nothing is drawn.
  const Picture* Get(Renderer& renderer, const TextLayout& layout, std::uint64_t layoutVersion,
                     float density, const Color* base);

  // Textures larger than this on a side are cut: they would reach far past any screen.
  static constexpr int kMaxSide = 4096;

 private:
  struct Made {
    SdlPtr<SDL_Texture> texture;
    Picture picture;
    std::uint64_t layoutVersion = 0;
    int pixelKey = -1;
    Color base;
    bool empty = false;
  };

  void Forget();
  bool Fresh(const Made& made, std::uint64_t layoutVersion, int pixelKey, const Color* base) const;
  void Make(Made& made, Renderer& renderer, const TextLayout& layout, float density,
            const Color* base);

  Made plain_;
  Made coloured_;
  std::uint64_t renderer_ = 0;
};

}  // namespace eng
