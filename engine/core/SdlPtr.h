#pragma once

#include <SDL.h>

#include <memory>

struct Mix_Chunk;
struct _TTF_Font;
typedef struct _TTF_Font TTF_Font;

namespace eng {

// The one way the engine owns an SDL handle: SdlPtr<SDL_Texture> frees the texture when it
// goes, whatever path leaves the scope. Each handle type is released by its own SDL call.
struct SdlDeleter {
  void operator()(SDL_Window* window) const;
  void operator()(SDL_Renderer* renderer) const;
  void operator()(SDL_Texture* texture) const;
  void operator()(SDL_Surface* surface) const;
  void operator()(SDL_GameController* pad) const;
  // Fonts outliving SDL_ttf (closed after TTF_Quit at exit) are left alone.
  void operator()(TTF_Font* font) const;
  void operator()(Mix_Chunk* chunk) const;
};

template <class T>
using SdlPtr = std::unique_ptr<T, SdlDeleter>;

}  // namespace eng
