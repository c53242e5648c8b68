/*
 * Draws frames into a 32-bit surface in memory through SDL's software renderer, taking rectangles
 * and vertices in view units and scaling them to output pixels call by call. The constructor fits
 * the view into the output with one scale and centres it, and scale_ and viewport_ then serve the
 * conversions. RenderFrame clears the surface, fills the view, has the world and then the canvases
 * call back into the drawing methods, and flushes, after which ReadPixels can copy the picture
 * out. Clips are kept as a stack in view units and become an output rectangle when the stack
 * changes.
 */
#include "BeforeRenderer.h"

#include <algorithm>
#include <cmath>

#include "BeforeUi.h"
#include "BeforeWorld.h"
#include "engine/render/Camera.h"

namespace before {
namespace {

constexpr float kViewWidth = eng::Renderer::kViewWidth;
constexpr float kViewHeight = eng::Renderer::kViewHeight;

Uint8 ToByte(float v) {
  // The negated test also sends NaN to 0, which a plain "v <= 0" would let through to lround. A
  // value of 0.5 becomes lround(127.5) = 128.
  if (!(v > 0)) return 0;
  return static_cast<Uint8>(std::lround(std::min(v, 1.0f) * 255.0f));
}

SDL_Color ToSdl(eng::Color c) {
  return {ToByte(c.r), ToByte(c.g), ToByte(c.b), ToByte(c.a)};
}

// Rounds outward so that partly covered pixels stay inside: x 10.4 with width 5.2 ends at 15.6 and
// gives x 10, width 6.
SDL_Rect OutwardRect(const SDL_FRect& r) {
  // One infinite or NaN member makes the sum non-finite, and converting such a value to int is
  // undefined.
  if (!std::isfinite(r.x + r.y + r.w + r.h)) return {0, 0, 0, 0};
  int x0 = static_cast<int>(std::floor(r.x));
  int y0 = static_cast<int>(std::floor(r.y));
  int x1 = static_cast<int>(std::ceil(r.x + r.w));
  int y1 = static_cast<int>(std::ceil(r.y + r.h));
  return {x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
}

// Rectangles that don't meet give size 0, not a negative one: spans 0 to 10 and 20 to 30 give x
// 20, width 0.
eng::ViewRect Intersect(const eng::ViewRect& a, const eng::ViewRect& b) {
  float x0 = std::max(a.x, b.x);
  float y0 = std::max(a.y, b.y);
  float x1 = std::min(a.x + a.w, b.x + b.w);
  float y1 = std::min(a.y + a.h, b.y + b.h);
  return {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
}

}  // namespace

// On failure error is set, ok() is false and sprites_ stays null, so GetSprite may be called only
// after ok() was checked.
Renderer::Renderer(int width, int height, std::string& error) {
  target_ = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
  renderer_ = target_ ? SDL_CreateSoftwareRenderer(target_) : nullptr;
  if (!renderer_) {
    error = SDL_GetError();
    return;
  }
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
  sprites_ = std::make_unique<SpriteLibrary>(renderer_);
  outputWidth_ = width;
  outputHeight_ = height;
  // The smaller ratio keeps the whole view visible. A 100 by 50 view in a 300 by 100 output would
  // get scale 2 and a 200 by 100 viewport at x 50.
  scale_ = std::min(width / kViewWidth, height / kViewHeight);
  float vw = kViewWidth * scale_;
  float vh = kViewHeight * scale_;
  viewport_ = {(width - vw) * 0.5f, (height - vh) * 0.5f, vw, vh};
}

Renderer::~Renderer() {
  // Textures must go before the renderer that made them, and the surface last because the renderer
  // draws into it.
  sprites_.reset();
  if (renderer_) SDL_DestroyRenderer(renderer_);
  if (target_) SDL_FreeSurface(target_);
}

SDL_FRect Renderer::ToOutput(const eng::ViewRect& r) const {
  return {viewport_.x + r.x * scale_, viewport_.y + r.y * scale_, r.w * scale_, r.h * scale_};
}

// Rounds the edges, not the size, so that neighbours still meet: x 0.4 with width 1.2 becomes 0 to
// 2, and a neighbour starting at 1.6 also starts at 2.
SDL_FRect Renderer::ToOutputSnapped(const eng::ViewRect& r) const {
  SDL_FRect f = ToOutput(r);
  float x0 = std::round(f.x), y0 = std::round(f.y);
  return {x0, y0, std::round(f.x + f.w) - x0, std::round(f.y + f.h) - y0};
}

void Renderer::RenderFrame(SceneSprites& world) {
  clips_.clear();
  SDL_RenderSetClipRect(renderer_, nullptr);
  SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
  SDL_RenderClear(renderer_);
  ApplyClip();
  eng::Camera* camera = eng::Camera::main();
  eng::Color background = camera ? camera->backgroundColor() : eng::Color::Black();
  // The fill is blended, so a background with less alpha would let the black clear show through.
  background.a = 1;
  FillRect({0, 0, kViewWidth, kViewHeight}, background);
  if (camera) world.Draw(*this, *camera);
  DrawCanvases(*this);
  clips_.clear();
  ApplyClip();
  SDL_RenderSetClipRect(renderer_, nullptr);
  // SDL may hold draw calls in a queue; the flush carries them out so that target_ has the
  // finished frame for ReadPixels.
  SDL_RenderFlush(renderer_);
}

std::vector<std::uint32_t> Renderer::ReadPixels() const {
  std::vector<std::uint32_t> pixels(static_cast<size_t>(outputWidth_) * outputHeight_);
  SDL_ConvertPixels(target_->w, target_->h, target_->format->format, target_->pixels,
                    target_->pitch, SDL_PIXELFORMAT_RGBA8888, pixels.data(), outputWidth_ * 4);
  return pixels;
}

void Renderer::DrawTextureFlipped(SDL_Texture* texture, const SDL_Rect* src,
                                  const eng::ViewRect& dst, eng::Color tint, SDL_RendererFlip flip,
                                  float angle, const eng::Vec2* pivot) {
  if (!texture || tint.a <= 0) return;
  // The tint is state of the texture, which other draws share, so colour and alpha are both set
  // again each time.
  SDL_SetTextureColorMod(texture, ToByte(tint.r), ToByte(tint.g), ToByte(tint.b));
  SDL_SetTextureAlphaMod(texture, ToByte(tint.a));
  if (angle == 0) {
    SDL_FRect out = ToOutputSnapped(dst);
    if (flip == SDL_FLIP_NONE) {
      SDL_RenderCopyF(renderer_, texture, src, &out);
    } else {
      SDL_RenderCopyExF(renderer_, texture, src, &out, 0, nullptr, flip);
    }
    return;
  }
  // A turned picture keeps its unrounded rectangle, which matches the pivot scaled by the same
  // factor. The pivot counts from the top left of dst in view units; null turns it about its
  // centre.
  SDL_FRect out = ToOutput(dst);
  SDL_FPoint centre{out.w * 0.5f, out.h * 0.5f};
  if (pivot) centre = {pivot->x * scale_, pivot->y * scale_};
  SDL_RenderCopyExF(renderer_, texture, src, &out, angle, &centre, flip);
}

void Renderer::FillRect(const eng::ViewRect& rect, eng::Color color) {
  if (color.a <= 0) return;
  SDL_Color c = ToSdl(color);
  SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, c.a);
  SDL_FRect out = ToOutputSnapped(rect);
  SDL_RenderFillRectF(renderer_, &out);
}

void Renderer::DrawGeometry(const std::vector<eng::ViewVertex>& vertices, SDL_Texture* texture,
                            const std::vector<int>* indices) {
  if (vertices.size() < 3) return;
  std::vector<SDL_Vertex> out;
  out.reserve(vertices.size());
  for (const eng::ViewVertex& v : vertices) {
    SDL_FPoint p{viewport_.x + v.position.x * scale_, viewport_.y + v.position.y * scale_};
    out.push_back({p, ToSdl(v.color), {v.uv.x, v.uv.y}});
  }
  const int* idx = nullptr;
  int count = 0;
  if (indices) {
    for (int i : *indices) {
      // One index outside the vertices drops the whole call.
      if (i < 0 || i >= static_cast<int>(vertices.size())) return;
    }
    idx = indices->data();
    // Cuts a leftover part of a triangle: 8 indices become 6.
    count = static_cast<int>(indices->size() / 3 * 3);
  } else {
    out.resize(out.size() / 3 * 3);
  }
  SDL_RenderGeometry(renderer_, texture, out.data(), static_cast<int>(out.size()), idx, count);
}

void Renderer::PushClip(const eng::ViewRect& rect) {
  // Each entry is already cut by those below it, so the top alone is the clip in force and popping
  // restores the outer one.
  clips_.push_back(clips_.empty() ? rect : Intersect(clips_.back(), rect));
  ApplyClip();
}

void Renderer::PopClip() {
  if (clips_.empty()) return;
  clips_.pop_back();
  ApplyClip();
}

void Renderer::ApplyClip() {
  eng::ViewRect view{0, 0, kViewWidth, kViewHeight};
  eng::ViewRect clip = clips_.empty() ? view : Intersect(view, clips_.back());
  SDL_Rect r = OutwardRect(ToOutput(clip));
  SDL_RenderSetClipRect(renderer_, &r);
}

}  // namespace before
