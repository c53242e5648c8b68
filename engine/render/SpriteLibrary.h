#pragma once

#include <SDL.h>

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>

#include "engine/core/Math.h"
#include "engine/core/SdlPtr.h"
#include "engine/render/PictureDecoder.h"
#include "engine/render/Sprite.h"

namespace eng {

// The sprites one renderer has loaded, by resource name, with the pivots of
// "Sprites/pivots.txt" and the frames of cropped pictures ("Sprites/frames.txt"). A missing
// picture is logged once and stands in as a magenta box, so a missing file is visible on
// screen and never a crash.
class SpriteLibrary {
 public:
  explicit SpriteLibrary(SDL_Renderer* renderer) : renderer_(renderer) {}
  SpriteLibrary(const SpriteLibrary&) = delete;
  SpriteLibrary& operator=(const SpriteLibrary&) = delete;

  // nullptr only for an empty name.
  const Sprite* Get(const std::string& name);
  // Starts decoding a sprite's picture on a worker thread, unless it is loaded or on its way.
  void Prefetch(const std::string& name);
  // The sprite's texture mirrored left to right, made on first use (nullptr when SDL cannot).
  SDL_Texture* Mirrored(const Sprite& sprite);
  // Drops every loaded sprite and the pivots (read again on next use).
  void Clear();
  // Drops the stand-ins of missing pictures, so the next Get looks for the picture again.
  void ForgetPlaceholders();

  // Starts a new round of use (a scene change): Get and Prefetch mark what they are asked for
  // with the round, and DropUnused then lets go of the sprites (with their mirrored copies)
  // and the pictures decoded ahead that nobody asked for in it. Sprite pointers of dropped
  // sprites dangle afterwards.
  void StartRound() { ++round_; }
  void DropUnused();

  // A pivot line's parts ("<name> <px> <py>"); false when the line is not one.
  static bool ParsePivotLine(const std::string& line, std::string& name, Vec2& pivot);

  static constexpr int kPlaceholderSize = 64;

 private:
  // A sprite and the textures it shows.
  struct Entry {
    Sprite sprite;
    SdlPtr<SDL_Texture> texture;
    SdlPtr<SDL_Texture> mirrored;
    std::uint64_t round = 0;  // the last round that asked for it
  };

  void LoadPivots();
  Vec2 PivotOf(const std::string& name) const;
  std::unique_ptr<Entry> Load(const std::string& name);
  void PlaceInFrame(Sprite& sprite);
  std::unique_ptr<Entry> MakePlaceholder(const std::string& name);
  SDL_Texture* PlaceholderTexture();
  SdlPtr<SDL_Texture> MakeMirror(SDL_Texture* source, int width, int height);

  SDL_Renderer* renderer_;  // outlives the library
  std::unordered_map<std::string, std::unique_ptr<Entry>> entries_;
  std::unordered_map<std::string, Vec2> pivots_;
  bool pivotsLoaded_ = false;
  std::uint64_t round_ = 0;
  // The round of each picture asked to be decoded ahead and not taken yet.
  std::unordered_map<std::string, std::uint64_t> prefetched_;
  SdlPtr<SDL_Texture> placeholder_;
  PictureDecoder decoder_;
};

}  // namespace eng
