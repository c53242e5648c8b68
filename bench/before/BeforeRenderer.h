#pragma once

#include <SDL.h>

#include <memory>
#include <string>
#include <vector>

#include "BeforeSprites.h"
#include "engine/core/Math.h"
#include "engine/render/Renderer.h"

namespace before {

class SceneSprites;

// The old renderer, off screen: every picture is scaled from view pixels into the output as
// it is drawn, mirrored sprites go through SDL's flipped copy, and the view's background is a
// blended fill. RenderFrame draws the world's sprites and then the canvases, as the old
// renderer with its UI pass did.
class Renderer {
 public:
  Renderer(int width, int height, std::string& error);
  ~Renderer();
  Renderer(const Renderer&) = delete;
  Renderer& operator=(const Renderer&) = delete;

  bool ok() const { return renderer_ != nullptr; }
  SDL_Renderer* sdl() const { return renderer_; }
  float scale() const { return scale_; }
  const Sprite* GetSprite(const std::string& name) { return sprites_->Get(name); }

  // The old frame: black bars, the camera's background, the sprites, every root canvas.
  void RenderFrame(SceneSprites& world);
  // The last frame as 0xRRGGBBAA values, to check that both twins draw the same picture.
  std::vector<std::uint32_t> ReadPixels() const;

  void DrawTextureFlipped(SDL_Texture* texture, const SDL_Rect* src, const eng::ViewRect& dst,
                          eng::Color tint, SDL_RendererFlip flip, float angle,
                          const eng::Vec2* pivot);
  void FillRect(const eng::ViewRect& rect, eng::Color color);
  void DrawGeometry(const std::vector<eng::ViewVertex>& vertices, SDL_Texture* texture,
                    const std::vector<int>* indices = nullptr);
  void PushClip(const eng::ViewRect& rect);
  void PopClip();

 private:
  SDL_FRect ToOutput(const eng::ViewRect& r) const;
  SDL_FRect ToOutputSnapped(const eng::ViewRect& r) const;
  void ApplyClip();

  SDL_Surface* target_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  int outputWidth_ = 0;
  int outputHeight_ = 0;
  float scale_ = 1;
  SDL_FRect viewport_{};
  std::unique_ptr<SpriteLibrary> sprites_;
  std::vector<eng::ViewRect> clips_;
};

}  // namespace before
