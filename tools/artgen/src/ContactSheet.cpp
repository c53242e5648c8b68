/*
 * Lays a folder's PNGs out in a grid, for viewing. The folder is listed and sorted first, because
 * the file count sets the sheet's height; then each picture is loaded, put back into its full
 * frame if it was cropped, shrunk to its cell and drawn centred.
 */
#include "ContactSheet.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "SpriteOutput.h"

namespace artgen {

std::optional<Canvas> ContactSheet::load(const std::filesystem::path& png) {
  SDL_Surface* raw = IMG_Load(png.string().c_str());
  if (!raw) return std::nullopt;
  // A fixed byte order of R, G, B, A lets the loop below read any source format the same way.
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_RGBA32, 0);
  SDL_FreeSurface(raw);
  if (!rgba) return std::nullopt;
  Canvas c(rgba->w, rgba->h);
  for (int y = 0; y < rgba->h; ++y) {
    // Rows are stepped by pitch, since a surface may pad them beyond width * 4 bytes.
    const auto* row = static_cast<const std::uint8_t*>(rgba->pixels) + y * rgba->pitch;
    for (int x = 0; x < rgba->w; ++x) {
      c.setPixel(x, y,
                 {row[x * 4] / 255.0f, row[x * 4 + 1] / 255.0f, row[x * 4 + 2] / 255.0f,
                  row[x * 4 + 3] / 255.0f});
    }
  }
  SDL_FreeSurface(rgba);
  return c;
}

Canvas ContactSheet::ofFolder(const std::filesystem::path& folder, int cell, int columns) {
  std::vector<std::filesystem::path> files;
  std::error_code ec;
  // With the error code, a folder that can't be opened yields no files instead of throwing, and
  // the result is a blank one-row sheet.
  for (const auto& entry : std::filesystem::directory_iterator(folder, ec)) {
    if (entry.path().extension() == ".png") files.push_back(entry.path());
  }
  std::sort(files.begin(), files.end());
  const int count = std::max(1, static_cast<int>(files.size()));
  // Rounds up: 10 files in 4 columns give (10 + 3) / 4 = 3 rows.
  const int rows = (count + columns - 1) / columns;
  Canvas sheet(columns * cell, rows * cell);
  sheet.mapPixels([cell](int x, int y, Color) {
    const bool odd = ((x / 16) + (y / 16)) % 2 == 1;
    const bool edge = x % cell == 0 || y % cell == 0;
    if (edge) return Color::hex(0x8a7a60);
    return odd ? Color::hex(0xc8c0b0) : Color::hex(0xe8e0d0);
  });
  // Cropped frames are shown whole, as the game places them.
  const auto crops = SpriteOutput::readFrames(folder.parent_path() / "frames.txt");
  const std::string prefix = "Sprites/" + folder.filename().string() + "/";
  for (int i = 0; i < static_cast<int>(files.size()); ++i) {
    const std::filesystem::path& file = files[static_cast<std::size_t>(i)];
    std::optional<Canvas> pic = load(file);
    // An unreadable picture leaves its cell empty, as i still moves on.
    if (!pic) continue;
    const std::string name = prefix + file.stem().string();
    for (const auto& [cropped, crop] : crops) {
      if (cropped != name) continue;
      Canvas whole(crop.frameWidth, crop.frameHeight);
      whole.draw(*pic, Vec2{static_cast<float>(crop.left), static_cast<float>(crop.top)});
      pic = std::move(whole);
    }
    // Never enlarges. For a 256 px frame in a 128 px cell the scale is 124 / 256, which leaves a 2
    // px margin on each side.
    const float scale =
        std::min(1.0f, static_cast<float>(cell - 4) /
                           static_cast<float>(std::max(pic->width(), pic->height())));
    const float w = pic->width() * scale;
    const float h = pic->height() * scale;
    const Vec2 at{(i % columns) * cell + (cell - w) * 0.5f,
                  (i / columns) * cell + (cell - h) * 0.5f};
    sheet.draw(*pic, at, scale);
  }
  return sheet;
}

}  // namespace artgen
