#pragma once

#include <SDL.h>

#include <string>

#include "engine/core/Math.h"

namespace eng {

// An image loaded from "<resources>/<name>.png". The texture belongs to the renderer that
// loaded it and lives as long as that renderer.
struct Sprite {
  std::string name;
  SDL_Texture* texture = nullptr;  // owned by the renderer; null only if SDL itself failed
  int width = 0;                   // texels
  int height = 0;
  Vec2 pivot{0.5f, 0.5f};    // 0 .. 1 of the image from its bottom-left corner
  bool placeholder = false;  // the file was missing or unreadable: a magenta box stands in
};

}  // namespace eng
