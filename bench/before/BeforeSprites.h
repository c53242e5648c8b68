#pragma once

#include <SDL.h>

#include <memory>
#include <string>
#include <unordered_map>

#include "engine/core/Math.h"

// The benchmarks' twin of the drawing path as it was before the view target, kept word for
// word where it draws so the fight benchmark compares against the same frame drawn the old way.
namespace before {

// A sprite as the old library loaded it: the whole frame as one texture.
struct Sprite {
  std::string name;
  SDL_Texture* texture = nullptr;
  int width = 0;
  int height = 0;
  eng::Vec2 pivot{0.5f, 0.5f};
  bool placeholder = false;
};

// The old sprite library: one texture per picture file, converted to the software renderer's
// format, with the pivots of Sprites/pivots.txt. Trimmed frames are padded back to their full
// size on load, so the twin blits exactly the pixels of the old untrimmed files.
class SpriteLibrary {
 public:
  explicit SpriteLibrary(SDL_Renderer* renderer) : renderer_(renderer) {}
  ~SpriteLibrary();
  SpriteLibrary(const SpriteLibrary&) = delete;
  SpriteLibrary& operator=(const SpriteLibrary&) = delete;

  const Sprite* Get(const std::string& name);

 private:
  void LoadPivots();
  eng::Vec2 PivotOf(const std::string& name) const;
  std::unique_ptr<Sprite> Load(const std::string& name);
  SDL_Texture* CreateTexture(SDL_Surface* surface);
  std::unique_ptr<Sprite> MakePlaceholder(const std::string& name);

  SDL_Renderer* renderer_;
  std::unordered_map<std::string, std::unique_ptr<Sprite>> sprites_;
  std::unordered_map<std::string, eng::Vec2> pivots_;
  bool pivotsLoaded_ = false;
  SDL_Texture* placeholder_ = nullptr;
};

}  // namespace before
