#pragma once

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/render/SortingLayers.h"
#include "engine/render/SpriteRenderer.h"
#include "support/TempFolder.h"
#include "support/WorldFixture.h"

namespace test {

// A pixel of a read-back frame.
struct Rgb {
  int r, g, b;
  bool operator==(const Rgb&) const = default;
};
inline std::ostream& operator<<(std::ostream& out, const Rgb& c) {
  return out << "rgb(" << c.r << "," << c.g << "," << c.b << ")";
}

// An off-screen renderer (854 x 480 by default: one output pixel per view pixel) over a temp
// resources folder in which a test writes its own small pictures, and a main camera at the
// origin with size 2.4 (100 view pixels per world unit) on a black background.
class RenderFixture : public WorldFixture {
 protected:
  void SetUp() override {
    WorldFixture::SetUp();
    eng::SortingLayers::Reset();
    std::filesystem::create_directories(root_ / "Sprites");
    eng::Resources::SetRoot(root_);
    MakeRenderer(854, 480);
    auto& cam = eng::GameObject::Create("Main Camera");
    cam.setTag(eng::Camera::kMainTag);
    cam.transform().setPosition({0, 0, -10});
    camera_ = &cam.AddComponent<eng::Camera>();
    camera_->setBackgroundColor(eng::Color::Black());
  }
  void TearDown() override {
    WorldFixture::TearDown();
    renderer_.reset();
    eng::SortingLayers::Reset();
    eng::Resources::SetRoot(eng::Resources::BesideExecutable());
  }

  void MakeRenderer(int width, int height) {
    renderer_.reset();
    std::string error;
    renderer_ = eng::Renderer::Headless(width, height, error);
    ASSERT_TRUE(renderer_) << error;
  }

  // Writes "<root>/Sprites/<name>.png": w x h texels, the left half in `left`, the right
  // half in `right` (so mirroring shows).
  std::string WritePicture(const std::string& name, int w, int h, SDL_Color left, SDL_Color right) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_Rect l{0, 0, w / 2, h};
    SDL_Rect r{w / 2, 0, w - w / 2, h};
    SDL_FillRect(s, &l, SDL_MapRGBA(s->format, left.r, left.g, left.b, left.a));
    SDL_FillRect(s, &r, SDL_MapRGBA(s->format, right.r, right.g, right.b, right.a));
    std::filesystem::path file = root_ / "Sprites" / (name + ".png");
    EXPECT_EQ(IMG_SavePNG(s, file.string().c_str()), 0) << IMG_GetError();
    SDL_FreeSurface(s);
    return "Sprites/" + name;
  }
  std::string WriteSolid(const std::string& name, int w, int h, SDL_Color c) {
    return WritePicture(name, w, h, c, c);
  }
  void WritePivots(const std::string& text) {
    std::ofstream(root_ / "Sprites" / "pivots.txt") << text;
  }

  eng::SpriteRenderer& AddSprite(const std::string& sprite, eng::Vec3 at,
                                 const std::string& layer = "Default", int order = 0) {
    auto& o = eng::GameObject::Create("sprite");
    o.transform().setPosition(at);
    auto& sr = o.AddComponent<eng::SpriteRenderer>(sprite);
    sr.setSortingLayerName(layer);
    sr.setSortingOrder(order);
    return sr;
  }

  // Runs one frame (so new components wake) and draws it.
  void Draw() {
    Frames(1);
    renderer_->RenderFrame();
    pixels_ = renderer_->ReadPixels();
  }
  // A pixel of the last drawn frame, in output pixels from the top-left.
  Rgb At(int x, int y) const {
    std::uint32_t p = pixels_.at(static_cast<size_t>(y) * renderer_->outputWidth() + x);
    return {static_cast<int>(p >> 24), static_cast<int>((p >> 16) & 255),
            static_cast<int>((p >> 8) & 255)};
  }
  // A pixel at a world point, through the test camera.
  Rgb AtWorld(float x, float y) const {
    eng::Vec3 s = camera_->WorldToScreenPoint({x, y, 0});
    return At(static_cast<int>(s.x), static_cast<int>(eng::Renderer::kViewHeight - s.y));
  }

  static constexpr SDL_Color kRed{255, 0, 0, 255};
  static constexpr SDL_Color kGreen{0, 255, 0, 255};
  static constexpr SDL_Color kBlue{0, 0, 255, 255};
  static constexpr SDL_Color kWhite{255, 255, 255, 255};
  static constexpr Rgb kRedPx{255, 0, 0};
  static constexpr Rgb kGreenPx{0, 255, 0};
  static constexpr Rgb kBluePx{0, 0, 255};
  static constexpr Rgb kBlackPx{0, 0, 0};
  static constexpr Rgb kMagentaPx{255, 0, 255};

  TempFolder folder_{"wf-render"};
  const std::filesystem::path root_ = folder_.path();
  std::unique_ptr<eng::Renderer> renderer_;
  eng::Camera* camera_ = nullptr;
  std::vector<std::uint32_t> pixels_;
};

}  // namespace test
