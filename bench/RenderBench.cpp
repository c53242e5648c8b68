#include <SDL.h>
#include <SDL_image.h>
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

// One frame at 1280 x 720 through SDL's software renderer, the way headless runs draw: 200
// sprites (fighter-sized pictures, every other one mirrored) and 50 widgets (translucent
// images on a canvas). BM_RenderFrameEngine draws them through the renderer, the camera, the
// sprite sort and the canvas; BM_RenderFrameBareSdl blits the same quads with plain SDL calls.
// Their ratio is the engine's overhead (aim: at most 1.3).

namespace {

constexpr int kWidth = 1280;
constexpr int kHeight = 720;
constexpr int kSprites = 200;
constexpr int kRects = 50;
constexpr int kPictures = 8;
constexpr int kPictureW = 120;
constexpr int kPictureH = 160;
constexpr eng::Color kWidgetColor{0.1f, 0.1f, 0.2f, 0.6f};

SDL_Surface* MakePicture(int i) {
  SDL_Surface* s =
      SDL_CreateRGBSurfaceWithFormat(0, kPictureW, kPictureH, 32, SDL_PIXELFORMAT_RGBA32);
  SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, 0, 0, 0, 0));
  SDL_Rect body{20, 10, kPictureW - 40, kPictureH - 20};
  SDL_FillRect(s, &body, SDL_MapRGBA(s->format, 40 * i, 200 - 20 * i, 120, 255));
  return s;
}

// Where quad i lands, in view pixels: a grid across the view with some overlap.
eng::Vec2 SpriteAt(int i) {
  return {40.0f + (i % 20) * 40.0f, 100.0f + (i / 20) * 30.0f};
}
eng::ViewRect RectAt(int i) {
  return {20.0f + (i % 10) * 80.0f, 20.0f + (i / 10) * 90.0f, 70, 40};
}

// The widgets: plain translucent images on a canvas, laid out from its top-left corner.
void AddWidgets() {
  auto& canvas = eng::GameObject::Create("Canvas");
  canvas.AddComponent<eng::Canvas>();
  for (int i = 0; i < kRects; ++i) {
    auto& o = eng::GameObject::Create("w", &canvas.transform());
    eng::ViewRect v = RectAt(i);
    eng::RectTransform::Of(o).Place({0, 1}, {v.x, -v.y}, {v.w, v.h}, {0, 1});
    o.AddComponent<eng::Image>().SetColor(kWidgetColor);
  }
}

// The pictures as resources of a temporary folder, for the engine's sprite loading.
std::filesystem::path WritePictures() {
  auto root =
      std::filesystem::temp_directory_path() / ("wf_render_bench_" + std::to_string(::getpid()));
  std::filesystem::create_directories(root / "Sprites");
  for (int i = 0; i < kPictures; ++i) {
    SDL_Surface* s = MakePicture(i);
    std::string name = "p";  // (a literal + to_string here trips a false GCC 12 warning)
    name += std::to_string(i);
    name += ".png";
    std::filesystem::path file = root / "Sprites" / name;
    IMG_SavePNG(s, file.string().c_str());
    SDL_FreeSurface(s);
  }
  return root;
}

void BM_RenderFrameEngine(benchmark::State& state) {
  auto root = WritePictures();
  eng::Resources::SetRoot(root);
  eng::World& world = eng::World::Instance();
  world.Clear();
  std::string error;
  auto renderer = eng::Renderer::Headless(kWidth, kHeight, error);
  if (!renderer) {
    state.SkipWithError(error.c_str());
    return;
  }
  auto& cam = eng::GameObject::Create("Main Camera");
  cam.setTag(eng::Camera::kMainTag);
  eng::Camera& camera = cam.AddComponent<eng::Camera>();
  for (int i = 0; i < kSprites; ++i) {
    auto& o = eng::GameObject::Create("s");
    eng::Vec2 v = SpriteAt(i);
    o.transform().setPosition(camera.ScreenToWorldPoint({v.x, 480 - v.y, 10}));
    if (i % 2) o.transform().setLocalScale({-1, 1, 1});
    auto& sr = o.AddComponent<eng::SpriteRenderer>("Sprites/p" + std::to_string(i % kPictures));
    sr.setSortingOrder(i % 7);
  }
  AddWidgets();
  world.Tick(1.0f / 60);
  renderer->RenderFrame();
  for (auto _ : state) renderer->RenderFrame();
  world.Clear();
  renderer.reset();
  eng::Resources::SetRoot(eng::Resources::BesideExecutable());
  std::filesystem::remove_all(root);
}
BENCHMARK(BM_RenderFrameEngine)->Unit(benchmark::kMicrosecond);

void BM_RenderFrameBareSdl(benchmark::State& state) {
  SDL_Surface* target =
      SDL_CreateRGBSurfaceWithFormat(0, kWidth, kHeight, 32, SDL_PIXELFORMAT_ARGB8888);
  SDL_Renderer* r = SDL_CreateSoftwareRenderer(target);
  if (!r) {
    state.SkipWithError(SDL_GetError());
    SDL_FreeSurface(target);
    return;
  }
  SDL_SetRenderDrawBlendMode(r, SDL_BLENDMODE_BLEND);
  std::vector<SDL_Texture*> textures;
  for (int i = 0; i < kPictures; ++i) {
    // In the output's own format, as a careful SDL program (and the engine) loads them.
    SDL_Surface* picture = MakePicture(i);
    SDL_Surface* s = SDL_ConvertSurfaceFormat(picture, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(picture);
    textures.push_back(SDL_CreateTextureFromSurface(r, s));
    SDL_SetTextureBlendMode(textures.back(), SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(textures.back(), SDL_ScaleModeLinear);
    SDL_FreeSurface(s);
  }
  // The same output rectangles the engine computes: the view scaled into 1280 x 720.
  float scale = std::min(kWidth / 854.0f, kHeight / 480.0f);
  float top = (kHeight - 480 * scale) / 2;
  std::vector<SDL_FRect> sprites, rects;
  for (int i = 0; i < kSprites; ++i) {
    eng::Vec2 v = SpriteAt(i);
    sprites.push_back({std::round((v.x - kPictureW / 2.0f) * scale),
                       std::round(top + (v.y - kPictureH / 2.0f) * scale),
                       std::round(kPictureW * scale), std::round(kPictureH * scale)});
  }
  for (int i = 0; i < kRects; ++i) {
    eng::ViewRect v = RectAt(i);
    rects.push_back({v.x * scale, top + v.y * scale, v.w * scale, v.h * scale});
  }
  for (auto _ : state) {
    SDL_SetRenderDrawColor(r, 0, 0, 0, 255);
    SDL_RenderClear(r);
    for (int i = 0; i < kSprites; ++i) {
      SDL_Texture* t = textures[i % kPictures];
      if (i % 2) {
        SDL_RenderCopyExF(r, t, nullptr, &sprites[i], 0, nullptr, SDL_FLIP_HORIZONTAL);
      } else {
        SDL_RenderCopyF(r, t, nullptr, &sprites[i]);
      }
    }
    SDL_SetRenderDrawColor(r, 26, 26, 51, 153);
    for (const SDL_FRect& rect : rects) SDL_RenderFillRectF(r, &rect);
    SDL_RenderFlush(r);
  }
  for (SDL_Texture* t : textures) SDL_DestroyTexture(t);
  SDL_DestroyRenderer(r);
  SDL_FreeSurface(target);
}
BENCHMARK(BM_RenderFrameBareSdl)->Unit(benchmark::kMicrosecond);

}  // namespace
