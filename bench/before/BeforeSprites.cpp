/*
 * Turns a sprite name into a texture with size and pivot, loading at the first request and
 * answering from sprites_ afterwards. Get tries Load and, if that fails, stores a magenta
 * placeholder under the name, so a missing picture isn't searched for again. Load reads the pivot
 * table once, pads a cropped picture to its frame and makes the texture. The textures belong to
 * renderer_, so the library has to be destroyed before that renderer.
 */
#include "BeforeSprites.h"

#include <SDL_image.h>

#include <fstream>
#include <locale>
#include <sstream>

#include "engine/core/Resources.h"
#include "engine/render/SpriteFrames.h"

namespace before {
namespace {

constexpr const char* kPivotFile = "Sprites/pivots";
constexpr const char* kSpriteFolder = "Sprites/";
constexpr int kPlaceholderSize = 64;

bool StartsWith(const std::string& s, const std::string& prefix) {
  return s.compare(0, prefix.size(), prefix) == 0;
}

// Accepts a name, two numbers and nothing more: "hero 0.5 0.1" passes, while "hero 0.5" and "hero
// 0.5 0.1 x" fail. The classic locale keeps the point as decimal sign whatever the global locale
// is.
bool ParsePivotLine(const std::string& line, std::string& name, eng::Vec2& pivot) {
  std::istringstream in(line);
  in.imbue(std::locale::classic());
  std::string rest;
  return (in >> name >> pivot.x >> pivot.y) && !(in >> rest);
}

// The old files held whole frames: a cropped picture goes back to its place in a clear frame.
SDL_Surface* WholeFrame(SDL_Surface* picture, const std::string& name) {
  auto frame = eng::SpriteFrames::Find(name);
  // Takes over the picture and hands back one surface for the caller to free. A null picture, one
  // without frame data or one of another size comes back as it is.
  if (!picture || !frame || picture->w != frame->pictureWidth ||
      picture->h != frame->pictureHeight) {
    return picture;
  }
  SDL_Surface* whole =
      SDL_CreateRGBSurfaceWithFormat(0, frame->width, frame->height, 32, SDL_PIXELFORMAT_RGBA32);
  if (!whole) return picture;
  SDL_FillRect(whole, nullptr, SDL_MapRGBA(whole->format, 0, 0, 0, 0));
  // Copies colour and alpha unchanged; blending onto the clear frame would darken half-transparent
  // edges.
  SDL_SetSurfaceBlendMode(picture, SDL_BLENDMODE_NONE);
  SDL_Rect at{frame->left, frame->top, picture->w, picture->h};
  SDL_BlitSurface(picture, nullptr, whole, &at);
  SDL_FreeSurface(picture);
  return whole;
}

}  // namespace

SpriteLibrary::~SpriteLibrary() {
  for (auto& [name, sprite] : sprites_) {
    // Placeholder sprites share placeholder_, which is destroyed once below.
    if (!sprite->placeholder) SDL_DestroyTexture(sprite->texture);
  }
  if (placeholder_) SDL_DestroyTexture(placeholder_);
}

// The pointer stays good until the library is destroyed: entries are never removed, and the map
// holds the sprites by unique_ptr, so rehashing doesn't move them.
const Sprite* SpriteLibrary::Get(const std::string& name) {
  if (name.empty()) return nullptr;
  auto it = sprites_.find(name);
  if (it != sprites_.end()) return it->second.get();
  auto sprite = Load(name);
  if (!sprite) sprite = MakePlaceholder(name);
  return sprites_.emplace(name, std::move(sprite)).first->second.get();
}

void SpriteLibrary::LoadPivots() {
  // Set before the search, so a missing file is looked for only once.
  pivotsLoaded_ = true;
  auto file = eng::Resources::Find(kPivotFile, {".txt"});
  if (!file) return;
  std::ifstream in(*file);
  std::string line;
  while (std::getline(in, line)) {
    size_t first = line.find_first_not_of(" \t\r");
    if (first == std::string::npos || line[first] == '#') continue;
    std::string name;
    eng::Vec2 pivot;
    if (ParsePivotLine(line, name, pivot)) pivots_[name] = pivot;
  }
}

// The full name wins, then the name without its folder, so "Sprites/hero" also finds an entry
// "hero". Without either the pivot is the centre.
eng::Vec2 SpriteLibrary::PivotOf(const std::string& name) const {
  auto it = pivots_.find(name);
  if (it == pivots_.end() && StartsWith(name, kSpriteFolder)) {
    it = pivots_.find(name.substr(std::string(kSpriteFolder).size()));
  }
  return it == pivots_.end() ? eng::Vec2{0.5f, 0.5f} : it->second;
}

std::unique_ptr<Sprite> SpriteLibrary::Load(const std::string& name) {
  if (!pivotsLoaded_) LoadPivots();
  auto file = eng::Resources::Find(name, {".png"});
  if (!file) return nullptr;
  SDL_Surface* surface = WholeFrame(IMG_Load(file->string().c_str()), name);
  if (!surface) return nullptr;
  SDL_Texture* texture = CreateTexture(surface);
  auto sprite = std::make_unique<Sprite>();
  sprite->name = name;
  // Measured after padding, so these are the frame's sizes and the pivot fractions refer to the
  // whole frame.
  sprite->width = surface->w;
  sprite->height = surface->h;
  SDL_FreeSurface(surface);
  if (!texture) return nullptr;
  SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
  SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
  sprite->texture = texture;
  sprite->pivot = PivotOf(name);
  return sprite;
}

SDL_Texture* SpriteLibrary::CreateTexture(SDL_Surface* surface) {
  SDL_RendererInfo info{};
  if (SDL_GetRendererInfo(renderer_, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) &&
      surface->format->format != SDL_PIXELFORMAT_ARGB8888) {
    // If the conversion fails, the texture is made from the surface as it is.
    if (SDL_Surface* converted = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_ARGB8888, 0)) {
      SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer_, converted);
      SDL_FreeSurface(converted);
      return texture;
    }
  }
  return SDL_CreateTextureFromSurface(renderer_, surface);
}

// The 16-pixel texture is shared and reported as 64 by 64, so it is drawn enlarged. If it couldn't
// be made, the sprite's texture is null and DrawTextureFlipped skips it.
std::unique_ptr<Sprite> SpriteLibrary::MakePlaceholder(const std::string& name) {
  if (!placeholder_) {
    constexpr int n = 16;
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, n, n, 32, SDL_PIXELFORMAT_RGBA32);
    if (s) {
      SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, 255, 0, 255, 255));
      placeholder_ = SDL_CreateTextureFromSurface(renderer_, s);
      SDL_FreeSurface(s);
    }
  }
  auto sprite = std::make_unique<Sprite>();
  sprite->name = name;
  sprite->texture = placeholder_;
  sprite->width = kPlaceholderSize;
  sprite->height = kPlaceholderSize;
  sprite->placeholder = true;
  return sprite;
}

}  // namespace before
