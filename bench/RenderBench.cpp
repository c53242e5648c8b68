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

#include "MeasuredFrame.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

// One frame at 1280 x 720 through SDL's software renderer, the way headless runs draw: the
// view filled with the camera's colour, 200 sprites (fighter-sized pictures, every other one
// mirrored), 50 widgets (translucent rectangles on a canvas) and one textured canvas image.
// BM_RenderFrameEngine draws them through the renderer, the camera, the sprite sort and the
// canvas. The bare twins do the same with plain SDL calls: BM_RenderFrameBareSdl the plain
// way, every quad scaled into the output; BM_RenderFrameBareSdlViewTexture the engine's way,
// the world copied texel for pixel into a view-sized texture (mirrored pictures made once)
// that is scaled to the output, the widgets drawn over it. Against the second the ratio is the
// engine's own overhead; against the first, what drawing the engine's way saves.

namespace {

constexpr int kWidth = 1280;
constexpr int kHeight = 720;
constexpr int kSprites = 200;
constexpr int kRects = 50;
constexpr int kPictures = 8;
constexpr int kPictureW = 120;
constexpr int kPictureH = 160;
constexpr eng::Color kWidgetColor{0.1f, 0.1f, 0.2f, 0.6f};
constexpr eng::Color kBackground{0.19f, 0.30f, 0.47f, 1};
// The textured canvas image, in view pixels.
constexpr eng::ViewRect kPanel{560, 300, 240, 160};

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
  auto& panel = eng::GameObject::Create("panel", &canvas.transform());
  eng::RectTransform::Of(panel).Place({0, 1}, {kPanel.x, -kPanel.y}, {kPanel.w, kPanel.h}, {0, 1});
  panel.AddComponent<eng::Image>("Sprites/p0");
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
  camera.setBackgroundColor(kBackground);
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
  for (auto _ : state) MeasuredFrame([&] { renderer->RenderFrame(); });
  world.Clear();
  renderer.reset();
  eng::Resources::SetRoot(eng::Resources::BesideExecutable());
  std::filesystem::remove_all(root);
}
BENCHMARK(BM_RenderFrameEngine)
    ->Unit(benchmark::kMicrosecond)
    ->Apply(FixedIterationsFromEnvironment);

// The picture mirrored left to right, as a careful SDL program makes it once at load.
SDL_Surface* Mirrored(SDL_Surface* s) {
  SDL_Surface* m = SDL_CreateRGBSurfaceWithFormat(0, s->w, s->h, 32, s->format->format);
  for (int y = 0; y < s->h; ++y) {
    auto* from = reinterpret_cast<Uint32*>(static_cast<Uint8*>(s->pixels) + y * s->pitch);
    auto* to = reinterpret_cast<Uint32*>(static_cast<Uint8*>(m->pixels) + y * m->pitch);
    for (int x = 0; x < s->w; ++x) to[x] = from[s->w - 1 - x];
  }
  return m;
}

// The bare twin: the same quads with plain SDL calls, either scaled one by one into the output
// or, like the engine, copied into a view-sized texture that is scaled once.
void BareSdlFrame(benchmark::State& state, bool viewTexture) {
  SDL_Surface* target =
      SDL_CreateRGBSurfaceWithFormat(0, kWidth, kHeight, 32, SDL_PIXELFORMAT_ARGB8888);
  SDL_Renderer* r = SDL_CreateSoftwareRenderer(target);
  if (!r) {
    state.SkipWithError(SDL_GetError());
    SDL_FreeSurface(target);
    return;
  }
  SDL_SetRenderDrawBlendMode(r, SDL_BLENDMODE_BLEND);
  auto texture = [&](SDL_Surface* s) {
    SDL_Texture* t = SDL_CreateTextureFromSurface(r, s);
    SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(t, SDL_ScaleModeLinear);
    SDL_FreeSurface(s);
    return t;
  };
  std::vector<SDL_Texture*> textures, mirrored;
  for (int i = 0; i < kPictures; ++i) {
    // In the output's own format, as a careful SDL program (and the engine) loads them.
    SDL_Surface* picture = MakePicture(i);
    SDL_Surface* s = SDL_ConvertSurfaceFormat(picture, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(picture);
    mirrored.push_back(texture(Mirrored(s)));
    textures.push_back(texture(s));
  }
  SDL_Texture* view = nullptr;
  if (viewTexture) {
    view = SDL_CreateTexture(r, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, 854, 480);
    SDL_SetTextureBlendMode(view, SDL_BLENDMODE_NONE);
    SDL_SetTextureScaleMode(view, SDL_ScaleModeLinear);
  }
  // The same rectangles the engine computes: in view pixels for the view texture, else the
  // view scaled into 1280 x 720.
  float scale = std::min(kWidth / 854.0f, kHeight / 480.0f);
  float top = (kHeight - 480 * scale) / 2;
  float worldScale = viewTexture ? 1 : scale;
  float worldTop = viewTexture ? 0 : top;
  std::vector<SDL_FRect> sprites, rects;
  for (int i = 0; i < kSprites; ++i) {
    eng::Vec2 v = SpriteAt(i);
    sprites.push_back({std::round((v.x - kPictureW / 2.0f) * worldScale),
                       std::round(worldTop + (v.y - kPictureH / 2.0f) * worldScale),
                       std::round(kPictureW * worldScale), std::round(kPictureH * worldScale)});
  }
  for (int i = 0; i < kRects; ++i) {
    eng::ViewRect v = RectAt(i);
    rects.push_back({v.x * scale, top + v.y * scale, v.w * scale, v.h * scale});
  }
  SDL_FRect panel{std::round(kPanel.x * scale), std::round(top + kPanel.y * scale),
                  std::round(kPanel.w * scale), std::round(kPanel.h * scale)};
  int shownTop = static_cast<int>(std::lround(top));
  SDL_Rect shownView{0, shownTop, kWidth,
                     static_cast<int>(std::lround(top + 480 * scale)) - shownTop};
  SDL_Rect fullView = viewTexture ? SDL_Rect{0, 0, 854, 480} : shownView;
  SDL_Rect clip = shownView;
  for (auto _ : state) {
    MeasuredFrame([&] {
      if (viewTexture) SDL_SetRenderTarget(r, view);
      SDL_SetRenderDrawBlendMode(r, SDL_BLENDMODE_NONE);
      SDL_SetRenderDrawColor(r, 0, 0, 0, 255);
      if (!viewTexture) SDL_RenderClear(r);
      SDL_SetRenderDrawColor(r, 48, 77, 120, 255);
      SDL_RenderFillRect(r, &fullView);
      SDL_SetRenderDrawBlendMode(r, SDL_BLENDMODE_BLEND);
      for (int i = 0; i < kSprites; ++i) {
        bool mirror = i % 2;
        if (viewTexture) {
          SDL_RenderCopyF(r, (mirror ? mirrored : textures)[i % kPictures], nullptr, &sprites[i]);
        } else if (mirror) {
          SDL_RenderCopyExF(r, textures[i % kPictures], nullptr, &sprites[i], 0, nullptr,
                            SDL_FLIP_HORIZONTAL);
        } else {
          SDL_RenderCopyF(r, textures[i % kPictures], nullptr, &sprites[i]);
        }
      }
      if (viewTexture) {
        SDL_SetRenderTarget(r, nullptr);
        SDL_RenderCopy(r, view, nullptr, &shownView);
        SDL_RenderSetClipRect(r, &clip);
      }
      SDL_SetRenderDrawColor(r, 26, 26, 51, 153);
      for (const SDL_FRect& rect : rects) SDL_RenderFillRectF(r, &rect);
      SDL_RenderCopyF(r, textures[0], nullptr, &panel);
      SDL_RenderSetClipRect(r, nullptr);
      SDL_RenderFlush(r);
    });
  }
  if (view) SDL_DestroyTexture(view);
  for (SDL_Texture* t : textures) SDL_DestroyTexture(t);
  for (SDL_Texture* t : mirrored) SDL_DestroyTexture(t);
  SDL_DestroyRenderer(r);
  SDL_FreeSurface(target);
}

void BM_RenderFrameBareSdl(benchmark::State& state) {
  BareSdlFrame(state, false);
}
BENCHMARK(BM_RenderFrameBareSdl)
    ->Unit(benchmark::kMicrosecond)
    ->Apply(FixedIterationsFromEnvironment);

void BM_RenderFrameBareSdlViewTexture(benchmark::State& state) {
  BareSdlFrame(state, true);
}
BENCHMARK(BM_RenderFrameBareSdlViewTexture)
    ->Unit(benchmark::kMicrosecond)
    ->Apply(FixedIterationsFromEnvironment);

}  // namespace
