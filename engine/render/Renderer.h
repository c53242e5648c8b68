#pragma once

#include <SDL.h>

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/SdlPtr.h"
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
// UI canvases) in ascending order. All drawing takes view pixels; the view is shown in the
// largest 16:9 rectangle that fits the output (letterboxed with black bars).
//
// The world is drawn at the view's own size into a texture of 854 x 480, which is then scaled
// to the output once: sprites drawn for the default zoom are plain copies, texel for pixel,
// however large the window. The overlays are drawn after that at the output's size, so text
// stays sharp. (Where a renderer cannot draw into a texture, or the camera asks for it, the
// world is scaled into the output sprite by sprite.)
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
  // Whether the renderer of an id() still exists (textures made with it are still its own).
  static bool IsLive(std::uint64_t id);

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
  SDL_Renderer* sdl() const { return renderer_.get(); }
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

  // Sprites by resource name ("Sprites/Fighters/hero/idle_0"), loaded once, shipped or
  // mounted from a bundle. A missing or unreadable file is logged and gives a placeholder
  // sprite, looked for again once a bundle mounts something; nullptr only for an empty name.
  // A scene keeps what it asks for: after the first frame drawn once a new scene is built, the
  // sprites no object asked for since it began to be built are let go (a level's map, enemies
  // and effects do not pile up level after level), and loaded again if asked for later.
  const Sprite* GetSprite(const std::string& name);
  // Starts decoding a sprite's picture on a worker thread, so its first draw only makes the
  // texture (objects call it as they are enabled or change their sprite).
  void PrefetchSprite(const std::string& name);
  // Forgets the pivots read from "Sprites/pivots.txt" and the loaded sprites (tests that write
  // their own resources call it after changing the resource root).
  void ForgetSprites();
  // Unique among all renderers and changed by ForgetSprites and at scene changes: Sprite
  // pointers got from GetSprite stay valid while it is unchanged.
  std::uint64_t spritesEpoch() const { return spritesEpoch_; }

  // Draws one frame: the view in the main camera's background colour with the world's sprites
  // back to front, black bars around it, then every overlay pass.
  void RenderFrame();
  // Shows the frame in the window (nothing for an off-screen renderer).
  void Present();
  // Writes the last drawn frame, at output size, as PNG; false with a logged error on failure.
  // (A window's back buffer is gone once presented, so there the frame is drawn again first.)
  bool SavePng(const std::string& file);
  // The last drawn frame as 0xRRGGBBAA values, row by row, outputWidth x outputHeight.
  std::vector<std::uint32_t> ReadPixels();
  // Frames drawn so far; world sprites drawn and seconds spent in the last RenderFrame.
  std::uint64_t framesDrawn() const { return framesDrawn_; }
  int spritesDrawn() const { return spritesDrawn_; }
  double lastDrawSeconds() const { return lastDrawSeconds_; }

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
  // Part of a sprite's frame (texels from its top-left corner) stretched over dst; the parts
  // of a cropped frame that hold no texture stay clear.
  void DrawSpritePart(const Sprite& sprite, const SDL_Rect& part, const ViewRect& dst, Color tint,
                      SDL_RendererFlip flip, float angle, const Vec2* pivot);
  // A texture copied texel for output pixel, its top-left corner at a view point (rounded to
  // the output's pixels): text rasterised at the output's resolution.
  void DrawTextureUnscaled(SDL_Texture* texture, Vec2 topLeft, int width, int height, Color tint);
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
  Renderer(SdlPtr<SDL_Renderer> renderer, SdlPtr<SDL_Surface> target, bool software);
  void NoticeMounts();
  void NoticeScene();
  void DropSpritesOfLastScene();
  struct Overlay {
    int handle;
    OverlayFn fn;
  };
  // How view pixels map to the pixels being drawn: those of the view texture or the output's.
  struct Space {
    float scale = 1;
    float x = 0;
    float y = 0;
  };

  void CopyTexture(SDL_Texture* texture, const SDL_Rect* src, const ViewRect& dst, Color tint,
                   SDL_RendererFlip flip, float angle, const Vec2* pivot);
  SDL_FRect ToOutput(const ViewRect& r) const;
  SDL_FRect ToOutputSnapped(const ViewRect& r) const;
  Space OutputSpace() const;
  void ApplyClip();
  bool BeginView();
  void ShowView();
  void FillOpaque(const SDL_Rect& rect, Color color);
  void DrawWorld();
  void DrawOverlays();

  std::uint64_t id_;
  // Declared in the order they go: the surface outlives the renderer drawing into it, the
  // renderer outlives its textures.
  SdlPtr<SDL_Surface> target_;  // the off-screen surface; null over a window
  SdlPtr<SDL_Renderer> renderer_;
  SdlPtr<SDL_Texture> view_;  // the world at view size
  bool viewFailed_ = false;
  bool software_ = false;
  int outputWidth_ = 0;
  int outputHeight_ = 0;
  float scale_ = 1;
  SDL_FRect viewport_{};
  Space space_;
  std::uint64_t framesDrawn_ = 0;
  int spritesDrawn_ = 0;
  double lastDrawSeconds_ = 0;

  std::unique_ptr<SpriteLibrary> sprites_;
  std::uint64_t spritesEpoch_ = 0;
  std::uint64_t mountGeneration_ = 0;   // the resource mounts the loaded sprites have seen
  std::uint64_t sceneActivations_ = 0;  // the scenes the sprites' round has seen built
  bool dropAfterFrame_ = false;         // a new scene's first frame is still to be drawn

  std::vector<ViewRect> clips_;
  std::multimap<int, Overlay> overlays_;
  int nextOverlay_ = 1;
};

}  // namespace eng
