#pragma once

#include <SDL.h>

#include <memory>
#include <string>
#include <unordered_map>
#include <unordered_set>

#include "engine/core/Math.h"
#include "engine/render/Sprite.h"

namespace eng {

// The sprites one renderer has loaded, by resource name, with the pivots of
// "Sprites/pivots.txt". A missing picture is logged once and stands in as a magenta box, so a
// missing file is visible on screen and never a crash.
class SpriteLibrary {
 public:
  explicit SpriteLibrary(SDL_Renderer* renderer) : renderer_(renderer) {}
  ~SpriteLibrary();
  SpriteLibrary(const SpriteLibrary&) = delete;
  SpriteLibrary& operator=(const SpriteLibrary&) = delete;

  // nullptr only for an empty name.
  const Sprite* Get(const std::string& name);
  // Drops every loaded sprite and the pivots (read again on next use).
  void Clear();

  // A pivot line's parts ("<name> <px> <py>"); false when the line is not one.
  static bool ParsePivotLine(const std::string& line, std::string& name, Vec2& pivot);

  static constexpr int kPlaceholderSize = 64;

 private:
  void LoadPivots();
  Vec2 PivotOf(const std::string& name) const;
  std::unique_ptr<Sprite> Load(const std::string& name);
  SDL_Texture* CreateTexture(SDL_Surface* surface);
  std::unique_ptr<Sprite> MakePlaceholder(const std::string& name);
  SDL_Texture* PlaceholderTexture();

  SDL_Renderer* renderer_;  // outlives the library
  std::unordered_map<std::string, std::unique_ptr<Sprite>> sprites_;
  std::unordered_map<std::string, Vec2> pivots_;
  bool pivotsLoaded_ = false;
  SDL_Texture* placeholder_ = nullptr;
};

}  // namespace eng
