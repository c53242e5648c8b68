/*
 * Frees each SDL handle by overload on its pointer type; std::unique_ptr never calls a deleter
 * with null, so none checks for it.
 */
#include "engine/core/SdlPtr.h"

#include <SDL_mixer.h>
#include <SDL_ttf.h>

namespace eng {

void SdlDeleter::operator()(SDL_Window* window) const {
  SDL_DestroyWindow(window);
}

void SdlDeleter::operator()(SDL_Renderer* renderer) const {
  SDL_DestroyRenderer(renderer);
}

void SdlDeleter::operator()(SDL_Texture* texture) const {
  SDL_DestroyTexture(texture);
}

void SdlDeleter::operator()(SDL_Surface* surface) const {
  SDL_FreeSurface(surface);
}

void SdlDeleter::operator()(SDL_GameController* pad) const {
  SDL_GameControllerClose(pad);
}

void SdlDeleter::operator()(TTF_Font* font) const {
  // TTF_Quit shuts down the FreeType library that TTF_CloseFont needs to release the face.
  if (TTF_WasInit() > 0) TTF_CloseFont(font);
}

// Mix_FreeChunk halts channels still playing the chunk.
void SdlDeleter::operator()(Mix_Chunk* chunk) const {
  Mix_FreeChunk(chunk);
}

}  // namespace eng
