#pragma once

#include <SDL.h>

#include <string>

#include "engine/core/Math.h"

namespace eng {

// An image loaded from "<resources>/<name>.png". The textures belong to the renderer that
// loaded it and live while it keeps the sprite (see Renderer::GetSprite and spritesEpoch).
struct Sprite {
  std::string name;
  SDL_Texture* texture = nullptr;  // owned by the renderer; null only if SDL itself failed
  int width = 0;                   // texels of the whole frame
  int height = 0;
  // Where the texture lies in the frame, in texels from the frame's top-left corner (the
  // texture is exactly this size): the whole frame, unless the art was cropped to its drawing
  // (see SpriteFrames).
  SDL_Rect area{0, 0, 0, 0};
  Vec2 pivot{0.5f, 0.5f};    // 0 .. 1 of the frame from its bottom-left corner
  bool placeholder = false;  // the file was missing or unreadable: a magenta box stands in
  bool opaque = false;       // no texel lets anything through (maps): drawn without blending
  // The texture mirrored left to right, made by software renderers on first need (they would
  // otherwise build scratch copies for every mirrored draw); owned like the texture.
  mutable SDL_Texture* mirrored = nullptr;

  bool cropped() const { return area.x != 0 || area.y != 0 || area.w != width || area.h != height; }
};

}  // namespace eng
