#include "engine/render/Renderer.h"

#include <SDL_image.h>

#include <algorithm>
#include <cmath>

#include "engine/core/Guard.h"
#include "engine/core/Log.h"
#include "engine/core/Platform.h"
#include "engine/core/Resources.h"
#include "engine/core/Scenes.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/render/SpriteSystem.h"

namespace eng {
namespace {

// Renderers alive, oldest first; the newest is the current one. Never destroyed: caches of
// textures ask it while the program's statics go at exit.
std::vector<Renderer*>& LiveRenderers() {
  static auto* live = new std::vector<Renderer*>;
  return *live;
}

std::uint64_t NextSerial() {
  static std::uint64_t serial = 0;
  return ++serial;
}

// Sizes closer than this to whole pixels are whole.
constexpr float kWholePixel = 0.01f;

Uint8 ToByte(float v) {
  if (!(v > 0)) return 0;  // NaN too
  return static_cast<Uint8>(std::lround(std::min(v, 1.0f) * 255.0f));
}

SDL_Color ToSdl(Color c) {
  return {ToByte(c.r), ToByte(c.g), ToByte(c.b), ToByte(c.a)};
}

SDL_Rect OutwardRect(const SDL_FRect& r) {
  // Clip rectangles lie inside the output once intersected with the view; only a non-finite
  // value (bad data upstream) could fall outside int.
  if (!std::isfinite(r.x + r.y + r.w + r.h)) return {0, 0, 0, 0};
  int x0 = static_cast<int>(std::floor(r.x));
  int y0 = static_cast<int>(std::floor(r.y));
  int x1 = static_cast<int>(std::ceil(r.x + r.w));
  int y1 = static_cast<int>(std::ceil(r.y + r.h));
  return {x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
}

SDL_Rect RoundedRect(const SDL_FRect& r) {
  int x0 = static_cast<int>(std::lround(r.x));
  int y0 = static_cast<int>(std::lround(r.y));
  return {x0, y0, static_cast<int>(std::lround(r.x + r.w)) - x0,
          static_cast<int>(std::lround(r.y + r.h)) - y0};
}

// The overlap of two rectangles of view pixels (ViewRect) or texels (SDL_Rect).
template <class Rect>
Rect Intersect(const Rect& a, const Rect& b) {
  auto x0 = std::max(a.x, b.x);
  auto y0 = std::max(a.y, b.y);
  auto x1 = std::min(a.x + a.w, b.x + b.w);
  auto y1 = std::min(a.y + a.h, b.y + b.h);
  using T = decltype(x0);
  return {x0, y0, std::max(T{}, x1 - x0), std::max(T{}, y1 - y0)};
}

bool IsSoftware(SDL_Renderer* renderer) {
  SDL_RendererInfo info{};
  return SDL_GetRendererInfo(renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE);
}

}  // namespace

Renderer* Renderer::Current() {
  auto& live = LiveRenderers();
  return live.empty() ? nullptr : live.back();
}

bool Renderer::IsLive(std::uint64_t id) {
  auto& live = LiveRenderers();
  return std::any_of(live.begin(), live.end(), [id](const Renderer* r) { return r->id() == id; });
}

std::unique_ptr<Renderer> Renderer::ForWindow(SDL_Window* window, std::string& error) {
  SdlPtr<SDL_Renderer> r(
      SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC));
  if (!r) r.reset(SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE));
  if (!r) {
    error = SDL_GetError();
    return nullptr;
  }
  bool software = IsSoftware(r.get());
  return std::unique_ptr<Renderer>(new Renderer(std::move(r), nullptr, software));
}

std::unique_ptr<Renderer> Renderer::Headless(int width, int height, std::string& error) {
  if (width <= 0 || height <= 0) {
    error = "an off-screen frame needs a positive size";
    return nullptr;
  }
  SdlPtr<SDL_Surface> target(
      SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888));
  if (!target) {
    error = SDL_GetError();
    return nullptr;
  }
  SdlPtr<SDL_Renderer> r(SDL_CreateSoftwareRenderer(target.get()));
  if (!r) {
    error = SDL_GetError();
    return nullptr;
  }
  return std::unique_ptr<Renderer>(new Renderer(std::move(r), std::move(target), true));
}

Renderer::Renderer(SdlPtr<SDL_Renderer> renderer, SdlPtr<SDL_Surface> target, bool software)
    : id_(NextSerial()),
      target_(std::move(target)),
      renderer_(std::move(renderer)),
      software_(software),
      sprites_(std::make_unique<SpriteLibrary>(renderer_.get())),
      spritesEpoch_(NextSerial()) {
  SDL_SetRenderDrawBlendMode(renderer_.get(), SDL_BLENDMODE_BLEND);
  UpdateOutputSize();
  LiveRenderers().push_back(this);
}

Renderer::~Renderer() {
  auto& live = LiveRenderers();
  live.erase(std::remove(live.begin(), live.end(), this), live.end());
  sprites_.reset();  // its textures go before their renderer
}

// ---- output -------------------------------------------------------------------------------

void Renderer::UpdateOutputSize() {
  int w = 0, h = 0;
  if (SDL_GetRendererOutputSize(renderer_.get(), &w, &h) != 0 || w <= 0 || h <= 0) {
    w = static_cast<int>(kViewWidth);
    h = static_cast<int>(kViewHeight);
  }
  outputWidth_ = w;
  outputHeight_ = h;
  scale_ = std::min(w / kViewWidth, h / kViewHeight);
  float vw = kViewWidth * scale_;
  float vh = kViewHeight * scale_;
  viewport_ = {(w - vw) * 0.5f, (h - vh) * 0.5f, vw, vh};
  space_ = OutputSpace();
}

Vec2 Renderer::OutputToNormalisedView(Vec2 p) const {
  return {(p.x - viewport_.x) / viewport_.w, (p.y - viewport_.y) / viewport_.h};
}

Renderer::Space Renderer::OutputSpace() const {
  return {scale_, viewport_.x, viewport_.y};
}

SDL_FRect Renderer::ToOutput(const ViewRect& r) const {
  const Space& s = space_;
  return {s.x + r.x * s.scale, s.y + r.y * s.scale, r.w * s.scale, r.h * s.scale};
}

SDL_FRect Renderer::ToOutputSnapped(const ViewRect& r) const {
  // Edges on whole pixels: neighbouring pictures (map segments, panel pieces) meet without
  // gaps or overlaps. A size a hair off whole pixels (119.99999 from the transform's sums)
  // stays whole, so the picture is a plain copy and not stretched by a pixel.
  SDL_FRect f = ToOutput(r);
  auto snap = [](float at, float size, float& start, float& length) {
    start = std::round(at);
    float whole = std::round(size);
    length = std::fabs(size - whole) < kWholePixel ? whole : std::round(at + size) - start;
  };
  SDL_FRect out;
  snap(f.x, f.w, out.x, out.w);
  snap(f.y, f.h, out.y, out.h);
  return out;
}

// ---- sprites ------------------------------------------------------------------------------

const Sprite* Renderer::GetSprite(const std::string& name) {
  NoticeMounts();
  NoticeScene();
  return sprites_->Get(name);
}

void Renderer::NoticeScene() {
  // A scene began to be built since the last look: what it asks for from now on, through
  // its objects' enabling and its first frame, is what it keeps. Every Sprite pointer handed
  // out is asked for again, so the sprites of objects kept through the load count too.
  if (sceneActivations_ == Scenes::Activations()) return;
  sceneActivations_ = Scenes::Activations();
  sprites_->StartRound();
  spritesEpoch_ = NextSerial();
  dropAfterFrame_ = true;
}

void Renderer::DropSpritesOfLastScene() {
  if (!dropAfterFrame_) return;
  dropAfterFrame_ = false;
  sprites_->DropUnused();
  spritesEpoch_ = NextSerial();
  platform::ReturnFreedMemory();
}

void Renderer::NoticeMounts() {
  // A bundle mounted since the last look may bring pictures that were missing: their
  // stand-ins go, and every Sprite pointer handed out before is fetched again.
  if (mountGeneration_ == Resources::MountGeneration()) return;
  mountGeneration_ = Resources::MountGeneration();
  sprites_->ForgetPlaceholders();
  spritesEpoch_ = NextSerial();
}

void Renderer::PrefetchSprite(const std::string& name) {
  NoticeScene();
  sprites_->Prefetch(name);
}

void Renderer::ForgetSprites() {
  sprites_->Clear();
  spritesEpoch_ = NextSerial();
}

// ---- frames -------------------------------------------------------------------------------

void Renderer::RenderFrame() {
  Uint64 start = SDL_GetPerformanceCounter();
  NoticeMounts();
  NoticeScene();
  clips_.clear();
  spritesDrawn_ = 0;
  DrawWorld();
  DrawOverlays();
  DropSpritesOfLastScene();
  clips_.clear();
  SDL_RenderSetClipRect(renderer_.get(), nullptr);
  SDL_RenderFlush(renderer_.get());  // the off-screen surface is read directly afterwards
  ++framesDrawn_;
  lastDrawSeconds_ =
      static_cast<double>(SDL_GetPerformanceCounter() - start) / SDL_GetPerformanceFrequency();
}

bool Renderer::BeginView() {
  if (!view_ && !viewFailed_) {
    view_.reset(SDL_CreateTexture(renderer_.get(), SDL_PIXELFORMAT_ARGB8888,
                                  SDL_TEXTUREACCESS_TARGET, static_cast<int>(kViewWidth),
                                  static_cast<int>(kViewHeight)));
    if (view_) {
      // An opaque copy when it is shown; smooth when it is scaled.
      SDL_SetTextureBlendMode(view_.get(), SDL_BLENDMODE_NONE);
      SDL_SetTextureScaleMode(view_.get(), SDL_ScaleModeLinear);
    } else {
      viewFailed_ = true;
      log::Error(std::string("no view texture (") + SDL_GetError() +
                 "); the world is scaled into the window sprite by sprite");
    }
  }
  if (!view_ || SDL_SetRenderTarget(renderer_.get(), view_.get()) != 0) return false;
  space_ = {};
  return true;
}

void Renderer::ShowView() {
  SDL_SetRenderTarget(renderer_.get(), nullptr);
  space_ = OutputSpace();
  SDL_RenderSetClipRect(renderer_.get(), nullptr);
  SDL_Rect shown = RoundedRect(ToOutput({0, 0, kViewWidth, kViewHeight}));
  // Only the bars are cleared: the view covers the rest.
  SDL_Rect bars[] = {{0, 0, outputWidth_, shown.y},
                     {0, shown.y + shown.h, outputWidth_, outputHeight_ - shown.y - shown.h},
                     {0, shown.y, shown.x, shown.h},
                     {shown.x + shown.w, shown.y, outputWidth_ - shown.x - shown.w, shown.h}};
  for (const SDL_Rect& bar : bars) {
    if (bar.w > 0 && bar.h > 0) FillOpaque(bar, Color::Black());
  }
  SDL_RenderCopy(renderer_.get(), view_.get(), nullptr, &shown);
}

void Renderer::FillOpaque(const SDL_Rect& rect, Color color) {
  // Without blending: an opaque fill is a plain store of pixels.
  SDL_Color c = ToSdl(color);
  SDL_SetRenderDrawBlendMode(renderer_.get(), SDL_BLENDMODE_NONE);
  SDL_SetRenderDrawColor(renderer_.get(), c.r, c.g, c.b, 255);
  SDL_RenderFillRect(renderer_.get(), &rect);
  SDL_SetRenderDrawBlendMode(renderer_.get(), SDL_BLENDMODE_BLEND);
}

void Renderer::DrawWorld() {
  Camera* camera = Camera::main();
  Color background = camera ? camera->backgroundColor() : Color::Black();
  bool inView = (!camera || camera->drawsAtViewSize()) && BeginView();
  if (inView) {
    SDL_Color c = ToSdl(background);
    SDL_SetRenderDrawColor(renderer_.get(), c.r, c.g, c.b, 255);
    SDL_RenderClear(renderer_.get());  // the view is opaque whatever the camera says
  } else {
    space_ = OutputSpace();
    SDL_RenderSetClipRect(renderer_.get(), nullptr);
    FillOpaque({0, 0, outputWidth_, outputHeight_}, Color::Black());
    ApplyClip();
    FillOpaque(RoundedRect(ToOutput({0, 0, kViewWidth, kViewHeight})), background);
  }
  if (camera) {
    if (auto* sprites = World::Instance().GetSystem<SpriteSystem>()) {
      spritesDrawn_ = sprites->Draw(*this, *camera);
    }
  }
  if (inView) ShowView();
  ApplyClip();
}

void Renderer::DrawOverlays() {
  // A snapshot: a pass may add or remove passes while drawing.
  std::vector<OverlayFn> passes;
  passes.reserve(overlays_.size());
  for (auto& [order, overlay] : overlays_) passes.push_back(overlay.fn);
  for (auto& pass : passes) {
    GuardedNamed("Renderer", "overlay", "draw", [&] { pass(*this); });
    if (!clips_.empty()) {  // an unbalanced or interrupted pass must not clip the next one
      clips_.clear();
      ApplyClip();
    }
  }
}

void Renderer::Present() {
  if (!target_) SDL_RenderPresent(renderer_.get());
}

std::vector<std::uint32_t> Renderer::ReadPixels() {
  std::vector<std::uint32_t> pixels(static_cast<size_t>(outputWidth_) * outputHeight_);
  int pitch = outputWidth_ * 4;
  bool ok;
  if (target_) {
    ok = SDL_ConvertPixels(target_->w, target_->h, target_->format->format, target_->pixels,
                           target_->pitch, SDL_PIXELFORMAT_RGBA8888, pixels.data(), pitch) == 0;
  } else {
    RenderFrame();  // a presented back buffer is undefined: draw the same frame again
    ok = SDL_RenderReadPixels(renderer_.get(), nullptr, SDL_PIXELFORMAT_RGBA8888, pixels.data(),
                              pitch) == 0;
  }
  if (!ok) {
    log::Error(std::string("cannot read the frame back: ") + SDL_GetError());
    pixels.clear();
  }
  return pixels;
}

bool Renderer::SavePng(const std::string& file) {
  std::vector<std::uint32_t> pixels = ReadPixels();
  if (pixels.empty()) return false;
  SdlPtr<SDL_Surface> surface(SDL_CreateRGBSurfaceWithFormatFrom(
      pixels.data(), outputWidth_, outputHeight_, 32, outputWidth_ * 4, SDL_PIXELFORMAT_RGBA8888));
  bool ok = surface && IMG_SavePNG(surface.get(), file.c_str()) == 0;
  if (!ok) log::Error("cannot write the screenshot '" + file + "': " + IMG_GetError());
  return ok;
}

// ---- drawing ------------------------------------------------------------------------------

void Renderer::CopyTexture(SDL_Texture* texture, const SDL_Rect* src, const ViewRect& dst,
                           Color tint, SDL_RendererFlip flip, float angle, const Vec2* pivot) {
  if (!texture || tint.a <= 0) return;
  SDL_SetTextureColorMod(texture, ToByte(tint.r), ToByte(tint.g), ToByte(tint.b));
  SDL_SetTextureAlphaMod(texture, ToByte(tint.a));
  if (angle == 0) {
    SDL_FRect out = ToOutputSnapped(dst);
    if (flip == SDL_FLIP_NONE) {
      SDL_RenderCopyF(renderer_.get(), texture, src, &out);
    } else {
      SDL_RenderCopyExF(renderer_.get(), texture, src, &out, 0, nullptr, flip);
    }
    return;
  }
  SDL_FRect out = ToOutput(dst);
  SDL_FPoint centre{out.w * 0.5f, out.h * 0.5f};
  if (pivot) centre = {pivot->x * space_.scale, pivot->y * space_.scale};
  SDL_RenderCopyExF(renderer_.get(), texture, src, &out, angle, &centre, flip);
}

void Renderer::DrawTexture(SDL_Texture* texture, const SDL_Rect* src, const ViewRect& dst,
                           Color tint, bool flipX, float angle, const Vec2* pivot) {
  CopyTexture(texture, src, dst, tint, flipX ? SDL_FLIP_HORIZONTAL : SDL_FLIP_NONE, angle, pivot);
}

void Renderer::DrawSprite(const Sprite& sprite, const ViewRect& dst, Color tint, bool flipX,
                          float angle, const Vec2* pivot) {
  DrawSpriteFlipped(sprite, dst, tint, flipX ? SDL_FLIP_HORIZONTAL : SDL_FLIP_NONE, angle, pivot);
}

void Renderer::DrawTextureFlipped(SDL_Texture* texture, const SDL_Rect* src, const ViewRect& dst,
                                  Color tint, SDL_RendererFlip flip, float angle,
                                  const Vec2* pivot) {
  CopyTexture(texture, src, dst, tint, flip, angle, pivot);
}

void Renderer::DrawSpriteFlipped(const Sprite& sprite, const ViewRect& dst, Color tint,
                                 SDL_RendererFlip flip, float angle, const Vec2* pivot) {
  DrawSpritePart(sprite, {0, 0, sprite.width, sprite.height}, dst, tint, flip, angle, pivot);
}

void Renderer::DrawSpritePart(const Sprite& sprite, const SDL_Rect& part, const ViewRect& dst,
                              Color tint, SDL_RendererFlip flip, float angle, const Vec2* pivot) {
  if (part.w <= 0 || part.h <= 0) return;
  SDL_Rect shown = Intersect(part, sprite.area);
  if (shown.w <= 0 || shown.h <= 0) return;
  // Where the shown texels land in dst; mirroring runs the frame the other way.
  bool mirrorX = flip & SDL_FLIP_HORIZONTAL;
  bool mirrorY = flip & SDL_FLIP_VERTICAL;
  float sx = dst.w / part.w, sy = dst.h / part.h;
  float left = static_cast<float>(mirrorX ? part.x + part.w - shown.x - shown.w : shown.x - part.x);
  float top = static_cast<float>(mirrorY ? part.y + part.h - shown.y - shown.h : shown.y - part.y);
  ViewRect out{dst.x + left * sx, dst.y + top * sy, shown.w * sx, shown.h * sy};
  Vec2 centre = pivot ? *pivot : Vec2{dst.w * 0.5f, dst.h * 0.5f};
  Vec2 outPivot{centre.x - left * sx, centre.y - top * sy};
  // The texels of the texture, which holds just the area.
  SDL_Rect src{shown.x - sprite.area.x, shown.y - sprite.area.y, shown.w, shown.h};
  SDL_Texture* texture = sprite.texture;
  if (mirrorX && software_) {
    // SDL's software renderer mirrors through scratch copies on every draw: a mirrored
    // texture made once is a plain copy.
    if (SDL_Texture* mirrored = sprites_->Mirrored(sprite)) {
      texture = mirrored;
      src.x = sprite.area.w - src.x - src.w;
      flip = static_cast<SDL_RendererFlip>(flip & ~SDL_FLIP_HORIZONTAL);
    }
  }
  bool whole = src.x == 0 && src.y == 0 && src.w == sprite.area.w && src.h == sprite.area.h;
  // An opaque picture shown opaque is a plain copy; faded, or turned (its corners open onto
  // the view), it blends.
  bool copy = sprite.opaque && tint.a >= 1 && angle == 0;
  SDL_SetTextureBlendMode(texture, copy ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
  CopyTexture(texture, whole ? nullptr : &src, out, tint, flip, angle, &outPivot);
}

void Renderer::DrawTextureUnscaled(SDL_Texture* texture, Vec2 topLeft, int width, int height,
                                   Color tint) {
  if (!texture || tint.a <= 0 || width <= 0 || height <= 0) return;
  SDL_SetTextureColorMod(texture, ToByte(tint.r), ToByte(tint.g), ToByte(tint.b));
  SDL_SetTextureAlphaMod(texture, ToByte(tint.a));
  SDL_Rect out{static_cast<int>(std::lround(space_.x + topLeft.x * space_.scale)),
               static_cast<int>(std::lround(space_.y + topLeft.y * space_.scale)), width, height};
  SDL_RenderCopy(renderer_.get(), texture, nullptr, &out);
}

void Renderer::FillRect(const ViewRect& rect, Color color) {
  if (color.a <= 0) return;
  SDL_Color c = ToSdl(color);
  SDL_SetRenderDrawColor(renderer_.get(), c.r, c.g, c.b, c.a);
  SDL_FRect out = ToOutputSnapped(rect);
  SDL_RenderFillRectF(renderer_.get(), &out);
}

void Renderer::DrawGeometry(const std::vector<ViewVertex>& vertices, SDL_Texture* texture,
                            const std::vector<int>* indices) {
  if (vertices.size() < 3) return;
  std::vector<SDL_Vertex> out;
  out.reserve(vertices.size());
  for (const ViewVertex& v : vertices) {
    SDL_FPoint p{space_.x + v.position.x * space_.scale, space_.y + v.position.y * space_.scale};
    out.push_back({p, ToSdl(v.color), {v.uv.x, v.uv.y}});
  }
  const int* idx = nullptr;
  int count = 0;
  if (indices) {
    // An index outside the vertices would read past them: drop the whole call.
    for (int i : *indices) {
      if (i < 0 || i >= static_cast<int>(vertices.size())) {
        log::Error("DrawGeometry: index " + std::to_string(i) + " outside the vertices");
        return;
      }
    }
    idx = indices->data();
    count = static_cast<int>(indices->size() / 3 * 3);
  } else {
    out.resize(out.size() / 3 * 3);
  }
  SDL_RenderGeometry(renderer_.get(), texture, out.data(), static_cast<int>(out.size()), idx,
                     count);
}

// ---- clipping -----------------------------------------------------------------------------

void Renderer::PushClip(const ViewRect& rect) {
  clips_.push_back(clips_.empty() ? rect : Intersect(clips_.back(), rect));
  ApplyClip();
}

void Renderer::PopClip() {
  if (clips_.empty()) return;
  clips_.pop_back();
  ApplyClip();
}

void Renderer::ApplyClip() {
  // Nothing is ever drawn into the letterbox bars.
  ViewRect view{0, 0, kViewWidth, kViewHeight};
  ViewRect clip = clips_.empty() ? view : Intersect(view, clips_.back());
  SDL_Rect r = OutwardRect(ToOutput(clip));
  SDL_RenderSetClipRect(renderer_.get(), &r);
}

// ---- overlays -----------------------------------------------------------------------------

int Renderer::AddOverlay(int order, OverlayFn fn) {
  int handle = nextOverlay_++;
  overlays_.emplace(order, Overlay{handle, std::move(fn)});
  return handle;
}

void Renderer::RemoveOverlay(int handle) {
  for (auto it = overlays_.begin(); it != overlays_.end(); ++it) {
    if (it->second.handle == handle) {
      overlays_.erase(it);
      return;
    }
  }
}

}  // namespace eng
