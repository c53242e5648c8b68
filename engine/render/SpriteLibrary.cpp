#include "engine/render/SpriteLibrary.h"

#include <SDL_image.h>

#include <fstream>
#include <locale>
#include <sstream>

#include "engine/core/Log.h"
#include "engine/core/Resources.h"

namespace eng {
namespace {

constexpr const char* kPivotFile = "Sprites/pivots";
constexpr const char* kSpriteFolder = "Sprites/";

bool StartsWith(const std::string& s, const std::string& prefix) {
  return s.compare(0, prefix.size(), prefix) == 0;
}

}  // namespace

SpriteLibrary::~SpriteLibrary() {
  Clear();
}

void SpriteLibrary::Clear() {
  for (auto& [name, sprite] : sprites_) {
    if (!sprite->placeholder) SDL_DestroyTexture(sprite->texture);
  }
  sprites_.clear();
  if (placeholder_) SDL_DestroyTexture(placeholder_);
  placeholder_ = nullptr;
  pivots_.clear();
  pivotsLoaded_ = false;
}

const Sprite* SpriteLibrary::Get(const std::string& name) {
  if (name.empty()) return nullptr;
  auto it = sprites_.find(name);
  if (it != sprites_.end()) return it->second.get();
  auto sprite = Load(name);
  if (!sprite) sprite = MakePlaceholder(name);
  return sprites_.emplace(name, std::move(sprite)).first->second.get();
}

bool SpriteLibrary::ParsePivotLine(const std::string& line, std::string& name, Vec2& pivot) {
  std::istringstream in(line);
  in.imbue(std::locale::classic());
  std::string rest;
  return (in >> name >> pivot.x >> pivot.y) && !(in >> rest);
}

void SpriteLibrary::LoadPivots() {
  pivotsLoaded_ = true;
  auto file = Resources::Find(kPivotFile, {".txt"});
  if (!file) return;  // every sprite is centred
  std::ifstream in(*file);
  std::string line;
  int number = 0;
  while (std::getline(in, line)) {
    ++number;
    size_t first = line.find_first_not_of(" \t\r");
    if (first == std::string::npos || line[first] == '#') continue;
    std::string name;
    Vec2 pivot;
    if (!ParsePivotLine(line, name, pivot)) {
      log::Error("Sprites/pivots.txt line " + std::to_string(number) +
                 ": expected '<name> <px> <py>'; line skipped");
      continue;
    }
    pivots_[name] = pivot;
  }
}

Vec2 SpriteLibrary::PivotOf(const std::string& name) const {
  // Pivot lines name sprites from the resources root; ones relative to Sprites/ work too.
  auto it = pivots_.find(name);
  if (it == pivots_.end() && StartsWith(name, kSpriteFolder)) {
    it = pivots_.find(name.substr(std::string(kSpriteFolder).size()));
  }
  return it == pivots_.end() ? Vec2{0.5f, 0.5f} : it->second;
}

std::unique_ptr<Sprite> SpriteLibrary::Load(const std::string& name) {
  if (!pivotsLoaded_) LoadPivots();
  auto file = Resources::Find(name, {".png"});
  if (!file) {
    log::Error("sprite '" + name +
               "' not found (no such .png among the resources); showing a "
               "magenta box");
    return nullptr;
  }
  SDL_Surface* surface = IMG_Load(file->string().c_str());
  if (!surface) {
    log::Error("sprite '" + name + "' cannot be read (" + IMG_GetError() +
               "); showing a magenta box");
    return nullptr;
  }
  SDL_Texture* texture = CreateTexture(surface);
  auto sprite = std::make_unique<Sprite>();
  sprite->name = name;
  sprite->width = surface->w;
  sprite->height = surface->h;
  SDL_FreeSurface(surface);
  if (!texture) {
    log::Error("sprite '" + name + "' has no texture (" + SDL_GetError() +
               "); showing a magenta box");
    return nullptr;
  }
  SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
  // The view is scaled by 1.5 at 1280 x 720: smooth scaling keeps ink lines even.
  SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
  sprite->texture = texture;
  sprite->pivot = PivotOf(name);
  return sprite;
}

SDL_Texture* SpriteLibrary::CreateTexture(SDL_Surface* surface) {
  // SDL's software renderer blends fastest from pictures already in its output's format.
  SDL_RendererInfo info{};
  if (SDL_GetRendererInfo(renderer_, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) &&
      surface->format->format != SDL_PIXELFORMAT_ARGB8888) {
    if (SDL_Surface* converted = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_ARGB8888, 0)) {
      SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer_, converted);
      SDL_FreeSurface(converted);
      return texture;
    }
  }
  return SDL_CreateTextureFromSurface(renderer_, surface);
}

std::unique_ptr<Sprite> SpriteLibrary::MakePlaceholder(const std::string& name) {
  auto sprite = std::make_unique<Sprite>();
  sprite->name = name;
  sprite->texture = PlaceholderTexture();
  sprite->width = kPlaceholderSize;
  sprite->height = kPlaceholderSize;
  sprite->placeholder = true;
  return sprite;
}

SDL_Texture* SpriteLibrary::PlaceholderTexture() {
  if (placeholder_) return placeholder_;
  // Magenta in a dark frame: nothing the art uses, so it is spotted at once.
  constexpr int n = 16;
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, n, n, 32, SDL_PIXELFORMAT_RGBA32);
  if (!s) return nullptr;
  Uint32 magenta = SDL_MapRGBA(s->format, 255, 0, 255, 255);
  Uint32 dark = SDL_MapRGBA(s->format, 40, 0, 40, 255);
  SDL_FillRect(s, nullptr, dark);
  SDL_Rect inner{1, 1, n - 2, n - 2};
  SDL_FillRect(s, &inner, magenta);
  placeholder_ = SDL_CreateTextureFromSurface(renderer_, s);
  SDL_FreeSurface(s);
  return placeholder_;
}

}  // namespace eng
