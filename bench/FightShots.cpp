/*
 * Draws one fight scene through two renderers and measures how far their pixels differ. Both
 * renderers are made before the scene, which needs one to exist. Each draws the same world while
 * the scene lives, and its pixels are read back into an array. The comparison, the difference
 * picture and the closeups then work from these two arrays alone.
 */
#include "FightShots.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <vector>

#include "FightScene.h"
#include "before/BeforeRenderer.h"
#include "before/BeforeUi.h"
#include "before/BeforeWorld.h"
#include "engine/render/Renderer.h"

namespace {

constexpr int kWidth = 1280;
constexpr int kHeight = 720;
constexpr int kEnemies = 20;
// A difference of a channel above this shows to the eye.
constexpr int kVisible = 24;

// The surface borrows the vector's memory, so the vector must hold kWidth * kHeight pixels and
// outlive it; freeing the surface leaves them alone.
bool SavePixels(const std::vector<std::uint32_t>& pixels, const std::filesystem::path& file) {
  SDL_Surface* s =
      SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint32_t*>(pixels.data()), kWidth, kHeight,
                                         32, kWidth * 4, SDL_PIXELFORMAT_RGBA8888);
  bool ok = s && IMG_SavePNG(s, file.string().c_str()) == 0;
  if (s) SDL_FreeSurface(s);
  if (!ok) std::cerr << "cannot write " << file.string() << "\n";
  return ok;
}

// Two regions of both frames, side by side (now left, before right), twice as large: the
// HUD's text and a fighter's edges to compare closely.
std::vector<std::uint32_t> Closeups(const std::vector<std::uint32_t>& now,
                                    const std::vector<std::uint32_t>& then) {
  struct Region {
    int x, y;
  };
  // A region may start at (960, 540) at the latest, or the copy would run past the frame's edge.
  constexpr Region kRegions[] = {{130, 20}, {560, 250}};  // the bars' numbers, fighters
  constexpr int kW = kWidth / 4, kH = kHeight / 4;
  std::vector<std::uint32_t> out(static_cast<size_t>(kWidth) * kHeight, 0xff);
  // Each region of 320 x 180 pixels fills a 640 x 360 quarter of the output. Halving x and y
  // repeats every source pixel in a 2 x 2 block: with r = 1, side = 1, x = 5, y = 3, source (562,
  // 251) goes to (645, 363).
  for (int r = 0; r < 2; ++r) {
    for (int side = 0; side < 2; ++side) {
      const auto& from = side == 0 ? now : then;
      for (int y = 0; y < kH * 2; ++y) {
        for (int x = 0; x < kW * 2; ++x) {
          int sx = kRegions[r].x + x / 2, sy = kRegions[r].y + y / 2;
          out[static_cast<size_t>(r * kH * 2 + y) * kWidth + side * kW * 2 + x] =
              from[static_cast<size_t>(sy) * kWidth + sx];
        }
      }
    }
  }
  return out;
}

int Channel(std::uint32_t p, int shift) {
  return static_cast<int>((p >> shift) & 255);
}

}  // namespace

int WriteFightScreenshots(const std::string& folder) {
  std::string error;
  auto renderer = eng::Renderer::Headless(kWidth, kHeight, error);
  before::Renderer old(kWidth, kHeight, error);
  if (!renderer || !old.ok()) {
    std::cerr << "no off-screen renderer: " << error << "\n";
    return 1;
  }
  std::vector<std::uint32_t> now, then;
  {
    FightScene scene(kEnemies);
    renderer->RenderFrame();
    now = renderer->ReadPixels();
    before::SceneSprites world;
    world.ListWorld();
    old.RenderFrame(world);
    then = old.ReadPixels();
  }
  before::ForgetGlyphs();
  std::vector<std::uint32_t> diff(now.size());
  long visible = 0;
  int largest = 0;
  for (size_t i = 0; i < now.size(); ++i) {
    int d = 0;
    // Red, green and blue sit at these shifts; alpha is not compared.
    for (int shift : {24, 16, 8})
      d = std::max(d, std::abs(Channel(now[i], shift) - Channel(then[i], shift)));
    largest = std::max(largest, d);
    if (d > kVisible) ++visible;
    // A difference of 10 shows as grey 40, and one of 64 or more as white.
    std::uint32_t v = static_cast<std::uint32_t>(std::min(255, d * 4));
    diff[i] = (v << 24) | (v << 16) | (v << 8) | 255;
  }
  std::filesystem::path dir(folder);
  std::error_code ec;
  std::filesystem::create_directories(dir, ec);
  // The first failed write ends the chain: later pictures are not written and the status becomes
  // 1.
  bool ok = SavePixels(now, dir / "fight_now.png") && SavePixels(then, dir / "fight_before.png") &&
            SavePixels(diff, dir / "fight_diff.png") &&
            SavePixels(Closeups(now, then), dir / "fight_closeups.png");
  std::cout << "fight frame, now against before: largest channel difference " << largest << ", "
            << visible << " of " << now.size() << " pixels differ by more than " << kVisible
            << "\n";
  return ok ? 0 : 1;
}
