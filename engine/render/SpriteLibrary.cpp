/*
 * Loads sprites by name on demand and keeps them for one SDL renderer. Get takes the picture from
 * the decoder, where Prefetch may have requested it earlier, makes a texture of it, adds pivot and
 * frame, and caches the entry; when loading fails, a placeholder entry is cached instead. Entries
 * sit behind unique_ptr, so Sprite pointers survive growth of the map and last until Clear,
 * DropUnused or ForgetPlaceholders removes their entry. The round number written by Get and
 * Prefetch is what DropUnused judges by.
 */
#include "engine/render/SpriteLibrary.h"

#include <locale>
#include <sstream>

#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/render/SpriteFrames.h"
#include "engine/render/TableLines.h"

namespace eng {
namespace {

constexpr const char* kPivotFile = "Sprites/pivots";
constexpr const char* kSpriteFolder = "Sprites/";

bool StartsWith(const std::string& s, const std::string& prefix) {
  return s.compare(0, prefix.size(), prefix) == 0;
}

}  // namespace

void SpriteLibrary::Clear() {
  entries_.clear();
  placeholder_.reset();
  pivots_.clear();
  pivotsLoaded_ = false;
  decoder_.Clear();
  prefetched_.clear();
  // The frame table is shared by all libraries, so the others read it again too.
  SpriteFrames::Forget();
}

void SpriteLibrary::DropUnused() {
  // Needs StartRound before the new scene asks for its sprites. When the round goes from 4 to 5, a
  // sprite last asked for in 4 is dropped and one asked for again carries 5 and stays.
  std::erase_if(entries_, [this](const auto& entry) { return entry.second->round != round_; });
  std::erase_if(prefetched_, [this](const auto& asked) {
    if (asked.second == round_) return false;
    decoder_.Drop(asked.first);
    return true;
  });
}

void SpriteLibrary::ForgetPlaceholders() {
  std::erase_if(entries_, [](const auto& entry) { return entry.second->sprite.placeholder; });
}

const Sprite* SpriteLibrary::Get(const std::string& name) {
  if (name.empty()) return nullptr;
  auto it = entries_.find(name);
  if (it == entries_.end()) {
    auto entry = Load(name);
    // Cached like a real sprite, so a missing file is not searched for and logged again on every
    // draw.
    if (!entry) entry = MakePlaceholder(name);
    prefetched_.erase(name);  // taken
    it = entries_.emplace(name, std::move(entry)).first;
  }
  it->second->round = round_;
  return &it->second->sprite;
}

void SpriteLibrary::Prefetch(const std::string& name) {
  if (name.empty()) return;
  if (auto it = entries_.find(name); it != entries_.end()) {
    // Asking ahead counts as use, so a loaded sprite the next scene wants outlives DropUnused
    // before its first Get.
    it->second->round = round_;
    return;
  }
  if (decoder_.requested(name)) {
    prefetched_[name] = round_;
    return;
  }
  // A missing file is left for Get to report when the sprite is drawn.
  if (auto entry = Resources::Locate(name, {".png"})) {
    decoder_.Request(name, *entry);
    prefetched_[name] = round_;
  }
}

bool SpriteLibrary::ParsePivotLine(const std::string& line, std::string& name, Vec2& pivot) {
  std::istringstream in(line);
  // The decimal point is '.' whatever the global locale says.
  in.imbue(std::locale::classic());
  std::string rest;
  return (in >> name >> pivot.x >> pivot.y) && !(in >> rest);
}

void SpriteLibrary::LoadPivots() {
  // Raised even without a table, so Load does not look for the file at every sprite.
  pivotsLoaded_ = true;
  // Without the table every sprite is centred.
  ForEachTableLine(kPivotFile, [this](const std::string& line, int number) {
    std::string name;
    Vec2 pivot;
    if (!ParsePivotLine(line, name, pivot)) {
      log::Error("Sprites/pivots.txt line " + std::to_string(number) +
                 ": expected '<name> <px> <py>'; line skipped");
      return;
    }
    pivots_[name] = pivot;
  });
}

Vec2 SpriteLibrary::PivotOf(const std::string& name) const {
  // Pivot lines name sprites from the resources root; ones relative to Sprites/ work too.
  auto it = pivots_.find(name);
  // The full name wins; only then is "Sprites/Items/coin_0" tried as "Items/coin_0".
  if (it == pivots_.end() && StartsWith(name, kSpriteFolder)) {
    it = pivots_.find(name.substr(std::string(kSpriteFolder).size()));
  }
  return it == pivots_.end() ? Vec2{0.5f, 0.5f} : it->second;
}

std::unique_ptr<SpriteLibrary::Entry> SpriteLibrary::Load(const std::string& name) {
  if (!pivotsLoaded_) LoadPivots();
  auto file = Resources::Locate(name, {".png"});
  if (!file) {
    log::Error("sprite '" + name +
               "' not found (no such .png among the resources); showing a "
               "magenta box");
    return nullptr;
  }
  // Uses the same name as the request in Prefetch, which ties the two together.
  PictureDecoder::Picture picture = decoder_.Take(name, *file);
  if (!picture.surface) {
    log::Error("sprite '" + name + "' cannot be read (" + picture.error +
               "); showing a magenta box");
    return nullptr;
  }
  auto entry = std::make_unique<Entry>();
  entry->texture.reset(SDL_CreateTextureFromSurface(renderer_, picture.surface.get()));
  if (!entry->texture) {
    log::Error("sprite '" + name + "' has no texture (" + SDL_GetError() +
               "); showing a magenta box");
    return nullptr;
  }
  SDL_SetTextureBlendMode(entry->texture.get(), SDL_BLENDMODE_BLEND);
  // The view is scaled by 1.5 at 1280 x 720: smooth scaling keeps ink lines even.
  SDL_SetTextureScaleMode(entry->texture.get(), SDL_ScaleModeLinear);
  Sprite& sprite = entry->sprite;
  sprite.name = name;
  sprite.texture = entry->texture.get();
  sprite.width = picture.surface->w;
  sprite.height = picture.surface->h;
  sprite.area = {0, 0, sprite.width, sprite.height};
  sprite.pivot = PivotOf(name);
  sprite.opaque = picture.opaque;
  // Comes after size and area are set from the picture, since these are what it checks and what
  // remains when there is no frame.
  PlaceInFrame(sprite);
  return entry;
}

// Turns a sprite sized by its picture into one sized by its frame. A 93 x 200 picture at 84, 41 in
// a 256 x 256 frame gets the area {84, 41, 93, 200} and the size 256 x 256, so a centred pivot
// means the middle of the frame, not of the picture.
void SpriteLibrary::PlaceInFrame(Sprite& sprite) {
  auto frame = SpriteFrames::Find(sprite.name);
  if (!frame) return;
  if (frame->pictureWidth != sprite.width || frame->pictureHeight != sprite.height) {
    // The picture was replaced by one of another size: it is its whole frame now.
    log::Error("sprite '" + sprite.name + "' is " + std::to_string(sprite.width) + " x " +
               std::to_string(sprite.height) + ", not the size Sprites/frames.txt gives; " +
               "drawn as a whole frame");
    return;
  }
  // The area takes the picture's size from width and height, so it is set before they are
  // overwritten.
  sprite.area = {frame->left, frame->top, sprite.width, sprite.height};
  sprite.width = frame->width;
  sprite.height = frame->height;
}

SDL_Texture* SpriteLibrary::Mirrored(const Sprite& sprite) {
  if (sprite.mirrored) return sprite.mirrored;
  auto it = entries_.find(sprite.name);
  // Serves only the very object held in the map: a copy of a sprite, or one from another library,
  // gets nullptr.
  if (it == entries_.end() || &it->second->sprite != &sprite || !sprite.texture) return nullptr;
  Entry& entry = *it->second;
  // Sized by the texture, not by the frame. A failure is not remembered, so the next call tries
  // again.
  entry.mirrored = MakeMirror(sprite.texture, sprite.area.w, sprite.area.h);
  entry.sprite.mirrored = entry.mirrored.get();
  // The check above made this the same object as entry.sprite, so it shows the pointer just
  // stored.
  return sprite.mirrored;
}

SdlPtr<SDL_Texture> SpriteLibrary::MakeMirror(SDL_Texture* source, int width, int height) {
  SdlPtr<SDL_Texture> mirror(SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888,
                                               SDL_TEXTUREACCESS_TARGET, width, height));
  if (!mirror) return nullptr;
  // Copied, not blended, with no tint, into a texture of its own; the drawing target (and with
  // it its clip) comes back as it was.
  SDL_Texture* previous = SDL_GetRenderTarget(renderer_);
  if (SDL_SetRenderTarget(renderer_, mirror.get()) != 0) return nullptr;
  SDL_SetTextureBlendMode(source, SDL_BLENDMODE_NONE);
  SDL_SetTextureColorMod(source, 255, 255, 255);
  SDL_SetTextureAlphaMod(source, 255);
  int copied =
      SDL_RenderCopyEx(renderer_, source, nullptr, nullptr, 0, nullptr, SDL_FLIP_HORIZONTAL);
  // Puts back the mode Load had set. The tint is not restored: the source is left white and fully
  // opaque.
  SDL_SetTextureBlendMode(source, SDL_BLENDMODE_BLEND);
  // Done before the result is checked, so a failed copy does not leave later drawing aimed at the
  // mirror.
  SDL_SetRenderTarget(renderer_, previous);
  if (copied != 0) return nullptr;
  SDL_SetTextureBlendMode(mirror.get(), SDL_BLENDMODE_BLEND);
  SDL_SetTextureScaleMode(mirror.get(), SDL_ScaleModeLinear);
  return mirror;
}

std::unique_ptr<SpriteLibrary::Entry> SpriteLibrary::MakePlaceholder(const std::string& name) {
  auto entry = std::make_unique<Entry>();
  Sprite& sprite = entry->sprite;
  sprite.name = name;
  // Points at the texture all placeholders share. The entry's own texture stays null, so dropping
  // the entry does not destroy it for the others.
  sprite.texture = PlaceholderTexture();
  sprite.width = kPlaceholderSize;
  sprite.height = kPlaceholderSize;
  sprite.area = {0, 0, kPlaceholderSize, kPlaceholderSize};
  sprite.placeholder = true;
  return entry;
}

SDL_Texture* SpriteLibrary::PlaceholderTexture() {
  if (placeholder_) return placeholder_.get();
  // Magenta in a dark frame: nothing the art uses, so it is spotted at once.
  constexpr int n = kPlaceholderSize;
  // With n = 64 the border is 4 texels wide and the inner box 56 x 56.
  constexpr int border = n / 16;
  SdlPtr<SDL_Surface> s(SDL_CreateRGBSurfaceWithFormat(0, n, n, 32, SDL_PIXELFORMAT_RGBA32));
  if (!s) return nullptr;
  Uint32 magenta = SDL_MapRGBA(s->format, 255, 0, 255, 255);
  Uint32 dark = SDL_MapRGBA(s->format, 40, 0, 40, 255);
  SDL_FillRect(s.get(), nullptr, dark);
  SDL_Rect inner{border, border, n - 2 * border, n - 2 * border};
  SDL_FillRect(s.get(), &inner, magenta);
  placeholder_.reset(SDL_CreateTextureFromSurface(renderer_, s.get()));
  return placeholder_.get();
}

}  // namespace eng
