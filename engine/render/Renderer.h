#pragma once

#include <SDL.h>

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/Sprite.h"

namespace eng {

class SpriteLibrary;

// A rectangle in view pixels: the fixed 854 x 480 logical view, origin at the top-left, y down.
struct ViewRect {
  float x = 0;
  float y = 0;
  float w = 0;
  float h = 0;
};

// One corner of a textured triangle for DrawGeometry: a point in view pixels, a tint and a
// texture coordinate in 0 .. 1 of the whole texture.
struct ViewVertex {
  Vec2 position;
  Color color = Color::White();
  Vec2 uv;
};

// Draws everything: the world's sprites through the main camera, then the overlay passes (the
// UI canvases) in ascending order. All drawing takes view pixels; the renderer maps them into
// the largest 16:9 rectangle that fits its output (letterboxed with black bars), so the view
// stays sharp at any output size.
//
// There is at most one current renderer (the last one created and not yet destroyed); code
// that draws asks Renderer::Current() and does nothing when it is nullptr.
class Renderer {
 public:
  static constexpr float kViewWidth = 854;
  static constexpr float kViewHeight = 480;
  // Sprites have 100 texels per world unit; at orthographic size 2.4 a world unit is also 100
  // view pixels, so art drawn for that zoom shows texel for view pixel.
  static constexpr float kPixelsPerUnit = 100;

  static Renderer* Current();

  // Over a window: accelerated where the machine has it, SDL's software renderer otherwise.
  // nullptr (with the reason in error) when neither works.
  static std::unique_ptr<Renderer> ForWindow(SDL_Window* window, std::string& error);
  // Off screen: SDL's software renderer into a surface of width x height output pixels, so
  // frames and screenshots work with no display at all.
  static std::unique_ptr<Renderer> Headless(int width, int height, std::string& error);

  ~Renderer();
  Renderer(const Renderer&) = delete;
  Renderer& operator=(const Renderer&) = delete;

  // A number unique to this renderer among all created in the process: caches of textures made
  // with sdl() (text, for instance) compare it to know their textures are still valid.
  std::uint64_t id() const { return id_; }
  SDL_Renderer* sdl() const { return renderer_; }
  bool software() const { return software_; }

  // The output and the letterboxed view inside it, in output pixels.
  int outputWidth() const { return outputWidth_; }
  int outputHeight() const { return outputHeight_; }
  // Output pixels per view pixel.
  float scale() const { return scale_; }
  SDL_FRect viewport() const { return viewport_; }
  // Reads the output size again (after a window resize or a change of fullscreen).
  void UpdateOutputSize();
  // An output pixel (window pixels for the mouse) to a normalised view point (0 .. 1 from the
  // top-left; outside that range in the bars).
  Vec2 OutputToNormalisedView(Vec2 outputPoint) const;

  // Sprites by resource name ("Sprites/Fighters/hero/idle_0"), loaded once. A missing or
  // unreadable file is logged once and gives a placeholder sprite; nullptr only for an empty
  // name (nothing to show).
  const Sprite* GetSprite(const std::string& name);
  // Forgets the pivots read from "Sprites/pivots.txt" and the loaded sprites (tests that write
  // their own resources call it after changing the resource root).
  void ForgetSprites();
  // Unique among all renderers and changed by ForgetSprites: Sprite pointers got from
  // GetSprite stay valid while it is unchanged.
  std::uint64_t spritesEpoch() const { return spritesEpoch_; }

  // Draws one frame: clears the output (bars black, the view in the main camera's background
  // colour), draws the world's sprites back to front, then every overlay pass.
  void RenderFrame();
  // Shows the frame in the window (nothing for an off-screen renderer).
  void Present();
  // Writes the last drawn frame, at output size, as PNG; false with a logged error on failure.
  // (A window's back buffer is gone once presented, so there the frame is drawn again first.)
  bool SavePng(const std::string& file);
  // The last drawn frame as 0xRRGGBBAA values, row by row, outputWidth x outputHeight.
  std::vector<std::uint32_t> ReadPixels();
  // Frames drawn so far.
  std::uint64_t framesDrawn() const { return framesDrawn_; }

  // Drawing, in view pixels. The angle is in degrees clockwise on the screen, about the pivot:
  // a point of dst in view pixels relative to dst's top-left corner (its centre when null).
  // src is in texels (the whole texture when null).
  void DrawTexture(SDL_Texture* texture, const SDL_Rect* src, const ViewRect& dst,
                   Color tint = Color::White(), bool flipX = false, float angle = 0,
                   const Vec2* pivot = nullptr);
  void DrawSprite(const Sprite& sprite, const ViewRect& dst, Color tint = Color::White(),
                  bool flipX = false, float angle = 0, const Vec2* pivot = nullptr);
  // Any mirroring (horizontal, vertical or both): world sprites and UI pictures with negative
  // scales.
  void DrawTextureFlipped(SDL_Texture* texture, const SDL_Rect* src, const ViewRect& dst,
                          Color tint, SDL_RendererFlip flip, float angle, const Vec2* pivot);
  void DrawSpriteFlipped(const Sprite& sprite, const ViewRect& dst, Color tint,
                         SDL_RendererFlip flip, float angle, const Vec2* pivot);
  void FillRect(const ViewRect& rect, Color color);
  // Triangles (three vertices each, or by indices into vertices); texture may be null for
  // plain colour.
  void DrawGeometry(const std::vector<ViewVertex>& vertices, SDL_Texture* texture,
                    const std::vector<int>* indices = nullptr);
  // Clipping to a view rectangle; nested clips intersect. Pops without a push are ignored.
  void PushClip(const ViewRect& rect);
  void PopClip();

  // Passes drawn after the world's sprites, in ascending order (equal orders in the order they
  // were added). Returns a handle for RemoveOverlay. A pass that throws is logged and skipped.
  using OverlayFn = std::function<void(Renderer&)>;
  int AddOverlay(int order, OverlayFn fn);
  void RemoveOverlay(int handle);

 private:
  Renderer(SDL_Renderer* renderer, SDL_Surface* target, bool software);
  struct Overlay {
    int handle;
    OverlayFn fn;
  };

  void CopyTexture(SDL_Texture* texture, const SDL_Rect* src, const ViewRect& dst, Color tint,
                   SDL_RendererFlip flip, float angle, const Vec2* pivot);
  SDL_FRect ToOutput(const ViewRect& r) const;
  SDL_FRect ToOutputSnapped(const ViewRect& r) const;
  void ApplyClip();
  void DrawWorld();
  void DrawOverlays();

  std::uint64_t id_;
  SDL_Renderer* renderer_ = nullptr;
  SDL_Surface* target_ = nullptr;  // the off-screen surface, owned; null over a window
  bool software_ = false;
  int outputWidth_ = 0;
  int outputHeight_ = 0;
  float scale_ = 1;
  SDL_FRect viewport_{};
  std::uint64_t framesDrawn_ = 0;

  std::unique_ptr<SpriteLibrary> sprites_;
  std::uint64_t spritesEpoch_ = 0;

  std::vector<ViewRect> clips_;
  std::multimap<int, Overlay> overlays_;
  int nextOverlay_ = 1;
};

}  // namespace eng
