/*
 * Walks the root canvases, collects the graphics below each and draws them in list order through
 * Renderer. RenderGraphic draws a graphic's content once per offset of its enabled shadows, then
 * once in its own colour on top. Images end as a plain fill, a textured quad or a set of
 * triangles; texts end as one textured quad per glyph. Glyph textures and fonts sit in one cache
 * shared by the whole process, and the textures belong to the renderer that first asked for them,
 * so ForgetGlyphs has to run before that renderer is destroyed or another one draws.
 */
#include "BeforeUi.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <map>
#include <tuple>
#include <unordered_map>
#include <vector>

#include "BeforeRenderer.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/FontLibrary.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Shadow.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextPainter.h"

namespace before {
namespace {

using eng::Color;
using eng::Graphic;
using eng::Vec2;

// The old glyph cache: one white texture per glyph, size and style, made from the main font
// (the fight HUD has no glyph of the fallback font).
struct GlyphImage {
  SDL_Texture* texture = nullptr;
  int width = 0;
  int height = 0;
  // Zero or negative, in pixels of the glyph picture.
  int offsetX = 0;
  int ascent = 0;
};

class GlyphCache {
 public:
  ~GlyphCache() { Forget(); }

  const GlyphImage* Glyph(Renderer& renderer, char32_t cp, int pixelSize, int style) {
    pixelSize = std::clamp(pixelSize, 1, eng::FontLibrary::kMaxPixelSize);
    // Packs the three values without overlap: a code point fits in 21 bits, the size starts at bit
    // 21 and the style at bit 40. Code point 65 at size 24 and style 0 gives 24 * 2097152 + 65 =
    // 50331713.
    uint64_t key = uint64_t{cp} | (uint64_t(static_cast<unsigned>(pixelSize)) << 21) |
                   (uint64_t(static_cast<unsigned>(style)) << 40);
    auto it = glyphs_.find(key);
    if (it == glyphs_.end()) {
      GlyphImage image;
      // Spaces, control characters and a missing font leave the image empty. The empty entry is
      // cached too, so the work isn't repeated, and the caller gets null.
      TTF_Font* font = cp > ' ' ? Font(pixelSize, style) : nullptr;
      SDL_Surface* surface =
          font ? TTF_RenderGlyph32_Blended(font, cp, SDL_Color{255, 255, 255, 255}) : nullptr;
      if (surface) {
        image.texture = SDL_CreateTextureFromSurface(renderer.sdl(), surface);
        int minx = 0, maxx, miny, maxy, adv;
        TTF_GlyphMetrics32(font, cp, &minx, &maxx, &miny, &maxy, &adv);
        image.width = surface->w;
        image.height = surface->h;
        // A negative minx, as with an overhanging letter, moves the picture left by that much; a
        // positive one counts as 0.
        image.offsetX = std::min(minx, 0);
        image.ascent = TTF_FontAscent(font);
        SDL_FreeSurface(surface);
        if (image.texture) SDL_SetTextureBlendMode(image.texture, SDL_BLENDMODE_BLEND);
      }
      it = glyphs_.emplace(key, image).first;
    }
    // Later insertions don't move entries of an unordered_map, so the pointer holds until Forget.
    return it->second.texture ? &it->second : nullptr;
  }

  // Leaves the cache empty but usable: the next Glyph call opens fonts and makes textures again.
  void Forget() {
    for (auto& [key, g] : glyphs_) {
      if (g.texture) SDL_DestroyTexture(g.texture);
    }
    glyphs_.clear();
    for (auto& [key, font] : fonts_) TTF_CloseFont(font);
    fonts_.clear();
  }

 private:
  TTF_Font* Font(int size, int style) {
    // Style and hinting are set on the font object itself, so each pair of size and style needs
    // its own.
    auto key = std::make_pair(size, style);
    auto it = fonts_.find(key);
    if (it != fonts_.end()) return it->second;
    auto file = eng::Resources::Find("Fonts/main", {".ttf", ".otf"});
    TTF_Font* font = file ? TTF_OpenFont(file->string().c_str(), size) : nullptr;
    if (font) {
      TTF_SetFontStyle(font, ((style & eng::GlyphMetrics::kBold) ? TTF_STYLE_BOLD : 0) |
                                 ((style & eng::GlyphMetrics::kItalic) ? TTF_STYLE_ITALIC : 0));
      TTF_SetFontHinting(font, TTF_HINTING_LIGHT);
    }
    // A font that failed to open is kept as null and not tried again until Forget.
    fonts_.emplace(key, font);
    return font;
  }

  std::unordered_map<uint64_t, GlyphImage> glyphs_;
  std::map<std::pair<int, int>, TTF_Font*> fonts_;
};

GlyphCache& Glyphs() {
  // The destructor runs at program exit. Calling ForgetGlyphs earlier, while the renderer and
  // SDL_ttf are still up, leaves it nothing to free.
  static GlyphCache cache;
  return cache;
}

void DrawText(Renderer& renderer, const eng::TextLayout& layout, const Graphic::Placement& pl,
              Vec2 topLeft, Color base, const Color* effectColor) {
  // Output pixels per layout unit, so glyphs are rasterised at the size they are shown. The floor
  // of 0.01 keeps a scale of zero from making it zero.
  float density = renderer.scale() * std::max(std::fabs(pl.scale.y), 0.01f);
  for (const eng::TextLayout::Glyph& g : layout.glyphs) {
    if (g.codepoint <= ' ') continue;
    Color color = effectColor ? *effectColor : eng::TextPainter::GlyphColor(g, base);
    if (color.a <= 0) continue;
    int pixels = static_cast<int>(std::lround(g.size * density));
    const GlyphImage* image = Glyphs().Glyph(renderer, g.codepoint, pixels, g.style);
    if (!image) continue;
    // Brings pixels back to layout units. Size 20 at density 1.5 is rasterised at 30 and k is 2/3,
    // so a picture 24 pixels wide takes 16 units and covers 24 output pixels again at equal x and
    // y scale. The minimum of 1 matches the lower clamp in Glyph.
    float k = static_cast<float>(g.size) / static_cast<float>(std::max(pixels, 1));
    float w = image->width * k, h = image->height * k;
    float left = topLeft.x + g.x + image->offsetX * k;
    // Local y grows upward while the baseline counts down from the text's top. With topLeft.y 100,
    // baseline 18 and a scaled ascent of 16, the picture's top is at 98.
    float top = topLeft.y - (g.baseline - image->ascent * k);
    Graphic::ViewQuad q = Graphic::ToView(pl, left, top - h, w, h);
    renderer.DrawTextureFlipped(image->texture, nullptr, q.rect, color, q.flip(), pl.angle,
                                &q.pivot);
  }
}

void DrawTextContent(Renderer& renderer, eng::Text& text, Vec2 offset, const Color* effectColor) {
  if (text.text().empty()) return;
  Color base = text.DrawColor();
  // An effect colour already carries the text's alpha from RenderGraphic, so only the text's own
  // pass is tested here.
  if (!effectColor && base.a <= 0) return;
  const eng::TextLayout& layout = text.Layout();
  eng::RectTransform::Rect rect = text.rectTransform().rect();
  DrawText(renderer, layout, text.CurrentPlacement(), {rect.x + offset.x, rect.yMax() + offset.y},
           base, effectColor);
}

void DrawImageGeometry(Renderer& renderer, const eng::Image& image, const Graphic::Placement& pl,
                       Vec2 rectMin, Vec2 rectSize, Color color, SDL_Texture* texture) {
  std::vector<Vec2> tris = eng::FillGeometry::Triangles(
      image.fillMethod(), image.fillOrigin(), image.GetFillAmount(), image.fillClockwise());
  if (tris.empty()) return;
  std::vector<eng::ViewVertex> vertices;
  vertices.reserve(tris.size());
  // The points are fractions of the rectangle with y up, while texture rows run down, hence 1 -
  // n.y. With rectMin (10, 20) and size (100, 50), the point (0.5, 1) lands at (60, 70) with
  // texture coordinates (0.5, 0).
  for (Vec2 n : tris) {
    Vec2 local{rectMin.x + n.x * rectSize.x, rectMin.y + n.y * rectSize.y};
    vertices.push_back({Graphic::ToViewPoint(pl, local), color, {n.x, 1 - n.y}});
  }
  renderer.DrawGeometry(vertices, texture);
}

void DrawImageContent(Renderer& renderer, eng::Image& image, Vec2 offset,
                      const Color* effectColor) {
  Color color = effectColor ? *effectColor : image.DrawColor();
  if (color.a <= 0) return;
  eng::RectTransform::Rect rect = image.rectTransform().rect();
  Vec2 min = rect.min() + offset;
  Vec2 size = rect.size();
  const std::string& name = image.GetSpriteName();
  // Null here means an image without a name, drawn in plain colour; a name whose picture is
  // missing gives the placeholder instead.
  const Sprite* sprite = name.empty() ? nullptr : renderer.GetSprite(name);
  Graphic::Placement pl = image.CurrentPlacement();
  bool radial = image.fillMethod() == eng::FillMethod::Radial360 && image.GetFillAmount() < 1;
  // A partial radial fill isn't a rectangle, and FillRect can't turn, so both cases go through
  // triangles. A full radial fill takes the quad path below.
  if (radial || (!sprite && pl.angle != 0)) {
    DrawImageGeometry(renderer, image, pl, min, size, color, sprite ? sprite->texture : nullptr);
    return;
  }
  eng::FillGeometry::Box box =
      eng::FillGeometry::Crop(image.fillMethod(), image.fillOrigin(), image.GetFillAmount());
  Vec2 shown = box.max - box.min;
  if (shown.x <= 0 || shown.y <= 0) return;
  Graphic::ViewQuad q = Graphic::ToView(pl, min.x + box.min.x * size.x, min.y + box.min.y * size.y,
                                        shown.x * size.x, shown.y * size.y);
  if (!sprite) {
    renderer.FillRect(q.rect, color);
    return;
  }
  // The box counts from the bottom and source rows from the top. For a sprite 64 high filled from
  // 0 to 0.25, src.y is 0.75 * 64 = 48 and the height 16.
  SDL_Rect src{static_cast<int>(std::lround(box.min.x * sprite->width)),
               static_cast<int>(std::lround((1 - box.max.y) * sprite->height)),
               static_cast<int>(std::lround(shown.x * sprite->width)),
               static_cast<int>(std::lround(shown.y * sprite->height))};
  // A very small fill can round to no source pixels at all.
  if (src.w <= 0 || src.h <= 0) return;
  renderer.DrawTextureFlipped(sprite->texture, &src, q.rect, color, q.flip(), pl.angle, &q.pivot);
}

void DrawContent(Renderer& renderer, Graphic& g, Vec2 offset, const Color* effectColor) {
  // A graphic of another type draws nothing.
  if (auto* image = dynamic_cast<eng::Image*>(&g)) {
    DrawImageContent(renderer, *image, offset, effectColor);
  } else if (auto* text = dynamic_cast<eng::Text*>(&g)) {
    DrawTextContent(renderer, *text, offset, effectColor);
  }
}

void RenderGraphic(Renderer& renderer, Graphic& g) {
  Color own = g.DrawColor();
  for (eng::Shadow* effect : g.gameObject().GetComponents<eng::Shadow>()) {
    if (!effect->isActiveAndEnabled()) continue;
    Color c = effect->effectColor();
    // Makes the copies fade with their graphic: alpha 0.5 on a graphic of alpha 0.5 gives 0.25.
    c.a *= own.a;
    for (Vec2 offset : effect->Offsets()) DrawContent(renderer, g, offset, &c);
  }
  DrawContent(renderer, g, {0, 0}, nullptr);
}

}  // namespace

void DrawCanvases(Renderer& renderer) {
  std::vector<Graphic*> drawList;
  for (eng::Canvas* canvas : eng::Canvas::RootCanvases()) {
    drawList.clear();
    eng::Canvas::CollectGraphics(canvas->transform(), drawList);
    for (Graphic* g : drawList) RenderGraphic(renderer, *g);
  }
}

void ForgetGlyphs() {
  Glyphs().Forget();
}

}  // namespace before
