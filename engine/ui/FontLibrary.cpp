#include "engine/ui/FontLibrary.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <iterator>

#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/core/Scenes.h"

namespace eng {
namespace {

// Measures used when no font file could be opened, so layout still behaves.
constexpr float kFallbackAdvance = 0.5f;
constexpr float kFallbackLineHeight = 1.2f;
constexpr float kFallbackAscent = 0.9f;
// Glyph pictures kept before the cache starts over.
constexpr size_t kMaxGlyphs = 4096;

uint64_t Key(char32_t cp, int size, int style) {
  return uint64_t{cp} | (uint64_t(static_cast<unsigned>(size)) << 21) |
         (uint64_t(static_cast<unsigned>(style)) << 40);
}

int ClampSize(int size) {
  return std::clamp(size, 1, FontLibrary::kMaxPixelSize);
}

}  // namespace

FontLibrary& FontLibrary::Instance() {
  static FontLibrary library;
  return library;
}

void FontLibrary::Open() {
  if (opened_) return;
  opened_ = true;
  if (TTF_WasInit() == 0 && TTF_Init() != 0) {
    log::Error(std::string("text: SDL_ttf failed to start: ") + TTF_GetError());
    return;
  }
  auto main = Resources::Find("Fonts/main", {".ttf", ".otf"});
  auto fallback = Resources::Find("Fonts/fallback", {".ttc", ".ttf", ".otf"});
  if (main) files_[0] = main->string();
  if (fallback) files_[1] = fallback->string();
  if (!main) log::Error("text: font 'Fonts/main.ttf' not found: texts are not drawn");
  if (main && !Font(0, 16, 0)) files_[0].clear();
  // The fallback (a large font of Chinese glyphs) is opened when a glyph first needs it.
}

bool FontLibrary::available() {
  Open();
  return !files_[0].empty();
}

TTF_Font* FontLibrary::Font(int index, int size, int style) {
  if (files_[index].empty()) return nullptr;
  size = ClampSize(size);
  auto key = std::make_tuple(index, size, style);
  auto it = fonts_.find(key);
  if (it != fonts_.end()) return it->second.get();
  // Every size opens the font anew: from one copy of its file in memory, read once.
  std::string& bytes = bytes_[index];
  if (bytes.empty()) {
    std::ifstream in(files_[index], std::ios::binary);
    bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  }
  SDL_RWops* memory =
      bytes.empty() ? nullptr : SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
  TTF_Font* font = memory ? TTF_OpenFontRW(memory, 1, size) : nullptr;
  if (!font) {
    log::Error("text: cannot open font '" + files_[index] + "': " + TTF_GetError());
    files_[index].clear();
    return nullptr;
  }
  int ttfStyle =
      ((style & kBold) ? TTF_STYLE_BOLD : 0) | ((style & kItalic) ? TTF_STYLE_ITALIC : 0);
  TTF_SetFontStyle(font, ttfStyle);
  TTF_SetFontHinting(font, TTF_HINTING_LIGHT);
  fonts_.emplace(key, SdlPtr<TTF_Font>(font));
  return font;
}

int FontLibrary::FontIndexFor(char32_t cp) {
  Open();
  auto it = fontIndex_.find(cp);
  if (it != fontIndex_.end()) return it->second;
  int index = 0;
  TTF_Font* main = Font(0, 16, 0);
  if (main && !TTF_GlyphIsProvided32(main, cp)) {
    TTF_Font* fallback = Font(1, 16, 0);
    if (fallback && TTF_GlyphIsProvided32(fallback, cp)) index = 1;
  }
  fontIndex_[cp] = index;
  return index;
}

float FontLibrary::Advance(char32_t cp, int size, int style) {
  size = ClampSize(size);
  uint64_t key = Key(cp, size, style);
  auto it = advances_.find(key);
  if (it != advances_.end()) return it->second;
  float advance = size * kFallbackAdvance;
  if (TTF_Font* font = Font(FontIndexFor(cp), size, style)) {
    int minx, maxx, miny, maxy, adv;
    if (TTF_GlyphMetrics32(font, cp, &minx, &maxx, &miny, &maxy, &adv) == 0)
      advance = static_cast<float>(adv);
  }
  advances_[key] = advance;
  return advance;
}

float FontLibrary::LineHeight(int size) {
  Open();
  if (TTF_Font* font = Font(0, size, 0)) return static_cast<float>(TTF_FontLineSkip(font));
  return ClampSize(size) * kFallbackLineHeight;
}

float FontLibrary::Ascent(int size) {
  Open();
  if (TTF_Font* font = Font(0, size, 0)) return static_cast<float>(TTF_FontAscent(font));
  return ClampSize(size) * kFallbackAscent;
}

void FontLibrary::ForgetEarlierScenes() {
  // Texts keep the textures they compose, so glyph pictures, and the fonts opened at each
  // size with their own glyph caches, serve the scene that asks for them: a new scene starts
  // afresh, and the sizes and characters of earlier levels (numbers grown by a tween, a
  // dialogue's Chinese) do not pile up level after level.
  if (scene_ == Scenes::Activations()) return;
  scene_ = Scenes::Activations();
  glyphs_.clear();
  fonts_.clear();
}

const FontLibrary::GlyphPicture* FontLibrary::Glyph(char32_t cp, int pixelSize, int style) {
  if (glyphs_.size() >= kMaxGlyphs) glyphs_.clear();
  ForgetEarlierScenes();
  pixelSize = ClampSize(pixelSize);
  uint64_t key = Key(cp, pixelSize, style);
  auto it = glyphs_.find(key);
  if (it == glyphs_.end()) {
    GlyphPicture picture;
    TTF_Font* font = cp > ' ' ? Font(FontIndexFor(cp), pixelSize, style) : nullptr;
    if (font) {
      picture.surface.reset(TTF_RenderGlyph32_Blended(font, cp, SDL_Color{255, 255, 255, 255}));
    }
    if (picture.surface && picture.surface->format->format != SDL_PIXELFORMAT_ARGB8888) {
      picture.surface.reset(
          SDL_ConvertSurfaceFormat(picture.surface.get(), SDL_PIXELFORMAT_ARGB8888, 0));
    }
    if (picture.surface) {
      int minx = 0, maxx, miny, maxy, adv;
      TTF_GlyphMetrics32(font, cp, &minx, &maxx, &miny, &maxy, &adv);
      picture.offsetX = std::min(minx, 0);
      picture.ascent = TTF_FontAscent(font);
    }
    it = glyphs_.emplace(key, std::move(picture)).first;
  }
  return it->second.surface ? &it->second : nullptr;
}

void FontLibrary::Reset() {
  glyphs_.clear();
  fonts_.clear();
  fontIndex_.clear();
  advances_.clear();
  files_[0].clear();
  files_[1].clear();
  bytes_[0].clear();
  bytes_[1].clear();
  opened_ = false;
}

}  // namespace eng
