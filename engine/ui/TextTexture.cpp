#include "engine/ui/TextTexture.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "engine/render/Renderer.h"
#include "engine/ui/FontLibrary.h"

namespace eng {
namespace {

Uint8 ToByte(float v) {
  return static_cast<Uint8>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f));
}

// One glyph picture at its place in the texture, in output pixels.
struct Placed {
  const SDL_Surface* surface;
  int x, y;
  Uint8 r, g, b, a;  // its colour; a scales its coverage
};

// Straight-alpha "over" of a white glyph, tinted, onto the composed picture: glyphs that
// touch (tight kerning, italics) blend as they would on screen.
void Compose(SDL_Surface& into, const Placed& p) {
  const SDL_Surface& g = *p.surface;
  for (int y = std::max(0, -p.y); y < g.h && p.y + y < into.h; ++y) {
    const auto* from =
        reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(g.pixels) + y * g.pitch);
    auto* to = reinterpret_cast<Uint32*>(static_cast<Uint8*>(into.pixels) + (p.y + y) * into.pitch);
    for (int x = std::max(0, -p.x); x < g.w && p.x + x < into.w; ++x) {
      int sa = static_cast<int>((from[x] >> 24) * p.a + 127) / 255;
      if (sa == 0) continue;
      Uint32& d = to[p.x + x];
      int da = static_cast<int>(d >> 24);
      int oa = sa + da * (255 - sa) / 255;
      auto channel = [&](int s, int shift) {
        int dc = static_cast<int>((d >> shift) & 255);
        return (s * sa + dc * da * (255 - sa) / 255) / std::max(oa, 1);
      };
      d = (static_cast<Uint32>(oa) << 24) | (static_cast<Uint32>(channel(p.r, 16)) << 16) |
          (static_cast<Uint32>(channel(p.g, 8)) << 8) | static_cast<Uint32>(channel(p.b, 0));
    }
  }
}

float LargestSize(const TextLayout& layout) {
  int size = 0;
  for (const TextLayout::Glyph& g : layout.glyphs) size = std::max(size, g.size);
  return static_cast<float>(size);
}

}  // namespace

TextTexture::~TextTexture() {
  Forget();
}

void TextTexture::Forget() {
  // Textures of a renderer that is gone went with it.
  if (!Renderer::IsLive(renderer_)) {
    (void)plain_.texture.release();
    (void)coloured_.texture.release();
  }
  plain_ = Made{};
  coloured_ = Made{};
}

bool TextTexture::Fresh(const Made& made, std::uint64_t layoutVersion, int pixelKey,
                        const Color* base) const {
  if (made.pixelKey != pixelKey || made.layoutVersion != layoutVersion) return false;
  return !base || (made.base.r == base->r && made.base.g == base->g && made.base.b == base->b);
}

const TextTexture::Picture* TextTexture::Get(Renderer& renderer, const TextLayout& layout,
                                             std::uint64_t layoutVersion, float density,
                                             const Color* base) {
  if (renderer.id() != renderer_) {
    Forget();
    renderer_ = renderer.id();
  }
  // The largest glyph's size in output pixels: while it stays, the glyphs do (a scale tween
  // draws the texture a little larger or smaller until the next whole pixel).
  int pixelKey = static_cast<int>(std::lround(LargestSize(layout) * density));
  Made& made = base ? coloured_ : plain_;
  if (!Fresh(made, layoutVersion, pixelKey, base)) {
    Make(made, renderer, layout, density, base);
    made.layoutVersion = layoutVersion;
    made.pixelKey = pixelKey;
    if (base) made.base = *base;
  }
  return made.empty ? nullptr : &made.picture;
}

void TextTexture::Make(Made& made, Renderer& renderer, const TextLayout& layout, float density,
                       const Color* base) {
  made.texture.reset();
  made.empty = true;
  FontLibrary& fonts = FontLibrary::Instance();
  if (!fonts.available() || density <= 0) return;
  // Each glyph's picture, where it lands (output pixels from the text's top-left corner) and
  // in which colour. Pictures are asked for again while composing: the font's cache may start
  // over between two calls.
  auto each = [&](auto&& use) {
    for (const TextLayout::Glyph& g : layout.glyphs) {
      if (g.codepoint <= ' ') continue;
      int pixels = static_cast<int>(std::lround(g.size * density));
      const FontLibrary::GlyphPicture* picture = fonts.Glyph(g.codepoint, pixels, g.style);
      if (!picture) continue;
      int x = static_cast<int>(std::lround(g.x * density)) + picture->offsetX;
      int y = static_cast<int>(std::lround(g.baseline * density)) - picture->ascent;
      Color c = Color::White();
      if (base) c = g.hasColor ? g.color : Color{base->r, base->g, base->b, 1};
      use(Placed{picture->surface.get(), x, y, ToByte(c.r), ToByte(c.g), ToByte(c.b), ToByte(c.a)});
    }
  };
  int x0 = 1 << 30, y0 = 1 << 30, x1 = -(1 << 30), y1 = -(1 << 30);
  each([&](const Placed& p) {
    x0 = std::min(x0, p.x);
    y0 = std::min(y0, p.y);
    x1 = std::max(x1, p.x + p.surface->w);
    y1 = std::max(y1, p.y + p.surface->h);
  });
  if (x1 <= x0 || y1 <= y0) return;
  int w = std::min(x1 - x0, kMaxSide), h = std::min(y1 - y0, kMaxSide);
  SdlPtr<SDL_Surface> surface(
      SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888));
  if (!surface) return;
  SDL_FillRect(surface.get(), nullptr, 0);
  each([&](Placed p) {
    p.x -= x0;
    p.y -= y0;
    Compose(*surface, p);
  });
  made.texture.reset(SDL_CreateTextureFromSurface(renderer.sdl(), surface.get()));
  if (!made.texture) return;
  SDL_SetTextureBlendMode(made.texture.get(), SDL_BLENDMODE_BLEND);
  SDL_SetTextureScaleMode(made.texture.get(), SDL_ScaleModeLinear);
  made.picture = {made.texture.get(), {x0 / density, y0 / density}, {w / density, h / density}};
  made.empty = false;
}

}  // namespace eng
