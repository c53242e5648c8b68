/*
 * Turns canvases into PNG files below one root folder and keeps lists of what was written, shared
 * between threads under a mutex. save() crops, encodes, and only after success records the name,
 * pivot and crop. writePivots(), writeFrames() and writeStamp() work from copies of those lists,
 * so they belong after the last save(). readFrames() parses the lines that writeFrames() produces,
 * so the field order must change in both together.
 */
#include "SpriteOutput.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <iostream>
#include <locale>
#include <sstream>
#include <system_error>

namespace artgen {

namespace {

// Clamping comes first because a value outside 0..1 would wrap in the cast. Rounding is to the
// nearest step: 0.5 gives 127.5 and so 128, while an alpha of 0.001 gives 0.
std::uint8_t toByte(float v) {
  return static_cast<std::uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f));
}

bool writeText(const std::filesystem::path& path, const std::string& text) {
  std::error_code ec;
  std::filesystem::create_directories(path.parent_path(), ec);
  // Binary mode keeps each line end a single byte on Windows too.
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out << text;
  out.close();
  // One test after close() covers opening, writing and the final flush, since a failed stream
  // stays failed.
  if (!out) {
    std::cerr << "artgen: cannot write " << path.string() << " (check the output folder)\n";
    return false;
  }
  return true;
}

}  // namespace

SpriteOutput::SpriteOutput(std::filesystem::path root) : root_(std::move(root)) {}

bool SpriteOutput::cropsFrames(const std::string& name) {
  // rfind() from position 0 can match only at the start, so this is a prefix test.
  auto under = [&name](const char* folder) { return name.rfind(folder, 0) == 0; };
  return (under("Sprites/Fighters/") && name != "Sprites/Fighters/shadow") ||
         under("Sprites/Effects/");
}

SpriteOutput::Crop SpriteOutput::cropOf(const Canvas& canvas) {
  // The box starts inside out: the first drawn pixel sets all four sides, and x1 stays -1 if there
  // is none.
  int x0 = canvas.width(), y0 = canvas.height(), x1 = -1, y1 = -1;
  for (int y = 0; y < canvas.height(); ++y) {
    for (int x = 0; x < canvas.width(); ++x) {
      // Uses the same rounding as save(), so a pixel whose alpha would be written as 0 does not
      // widen the box.
      if (toByte(canvas.pixel(x, y).a) == 0) continue;
      x0 = std::min(x0, x);
      y0 = std::min(y0, y);
      x1 = std::max(x1, x);
      y1 = std::max(y1, y);
    }
  }
  Crop crop{canvas.width(), canvas.height(), 0, 0, 1, 1};
  if (x1 < 0) return crop;
  // The clear pixel around keeps the edges soft where the game scales the picture.
  crop.left = std::max(0, x0 - 1);
  crop.top = std::max(0, y0 - 1);
  // On a canvas 100 wide with columns 10 to 19 drawn, left is 9 and the width is min(99, 20) - 9 +
  // 1 = 12.
  crop.width = std::min(canvas.width() - 1, x1 + 1) - crop.left + 1;
  crop.height = std::min(canvas.height() - 1, y1 + 1) - crop.top + 1;
  return crop;
}

bool SpriteOutput::save(const std::string& name, const Canvas& canvas, std::optional<Vec2> pivot) {
  const std::filesystem::path path = root_ / (name + ".png");
  std::error_code ec;
  std::filesystem::create_directories(path.parent_path(), ec);
  const bool cropped = cropsFrames(name);
  const Crop crop = cropped ? cropOf(canvas) : Crop{canvas.width(), canvas.height(), 0, 0,
                                                    canvas.width(), canvas.height()};
  SDL_Surface* surface =
      SDL_CreateRGBSurfaceWithFormat(0, crop.width, crop.height, 32, SDL_PIXELFORMAT_RGBA32);
  bool ok = surface != nullptr;
  if (ok) {
    for (int y = 0; y < crop.height; ++y) {
      // Rows are stepped by pitch, in bytes, because SDL may pad them beyond width * 4.
      auto* row = static_cast<std::uint8_t*>(surface->pixels) + y * surface->pitch;
      for (int x = 0; x < crop.width; ++x) {
        const Color c = canvas.pixel(crop.left + x, crop.top + y);
        row[x * 4 + 0] = toByte(c.r);
        row[x * 4 + 1] = toByte(c.g);
        row[x * 4 + 2] = toByte(c.b);
        row[x * 4 + 3] = toByte(c.a);
      }
    }
    ok = IMG_SavePNG(surface, path.string().c_str()) == 0;
    SDL_FreeSurface(surface);
  }
  // Locked only from here, so that threads can encode their pictures at the same time.
  std::lock_guard<std::mutex> lock(mutex_);
  if (!ok) {
    std::cerr << "artgen: cannot save " << path.string() << ": " << SDL_GetError() << '\n';
    ++failures_;
    return false;
  }
  names_.push_back(name);
  if (pivot) pivots_.push_back({name, *pivot});
  if (cropped) frames_.push_back({name, crop});
  return true;
}

bool SpriteOutput::writePivots() {
  std::vector<PivotLine> lines;
  {
    std::lock_guard<std::mutex> lock(mutex_);
    lines = pivots_;
  }
  // Threads finish in no fixed order; sorting makes the file independent of it.
  std::sort(lines.begin(), lines.end(),
            [](const PivotLine& a, const PivotLine& b) { return a.name < b.name; });
  std::ostringstream text;
  // The classic locale keeps the decimal point a dot whatever the global locale is.
  text.imbue(std::locale::classic());
  text.setf(std::ios::fixed);
  text.precision(4);
  for (const PivotLine& line : lines) {
    text << line.name << ' ' << line.pivot.x << ' ' << line.pivot.y << '\n';
  }
  return writeText(root_ / "Sprites" / "pivots.txt", text.str());
}

bool SpriteOutput::writeFrames() {
  std::vector<FrameLine> lines;
  {
    std::lock_guard<std::mutex> lock(mutex_);
    lines = frames_;
  }
  std::sort(lines.begin(), lines.end(),
            [](const FrameLine& a, const FrameLine& b) { return a.name < b.name; });
  std::ostringstream text;
  for (const FrameLine& line : lines) {
    const Crop& c = line.crop;
    text << line.name << ' ' << c.frameWidth << ' ' << c.frameHeight << ' ' << c.left << ' '
         << c.top << ' ' << c.width << ' ' << c.height << '\n';
  }
  return writeText(root_ / "Sprites" / "frames.txt", text.str());
}

std::vector<std::pair<std::string, SpriteOutput::Crop>> SpriteOutput::readFrames(
    const std::filesystem::path& file) {
  std::vector<std::pair<std::string, Crop>> frames;
  std::ifstream in(file);
  std::string line;
  while (std::getline(in, line)) {
    std::istringstream fields(line);
    std::string name;
    Crop c;
    // A line lacking any of the seven fields is skipped, and names must hold no spaces because >>
    // splits there. An unreadable file gives an empty list.
    if (fields >> name >> c.frameWidth >> c.frameHeight >> c.left >> c.top >> c.width >> c.height) {
      frames.emplace_back(name, c);
    }
  }
  return frames;
}

bool SpriteOutput::writeStamp() {
  std::ostringstream text;
  // names() takes the mutex itself, so it must not be held here.
  text << "artgen wrote " << names().size() << " pictures\n";
  return writeText(root_ / "Sprites" / ".stamp", text.str());
}

std::vector<std::string> SpriteOutput::names() const {
  std::lock_guard<std::mutex> lock(mutex_);
  std::vector<std::string> sorted = names_;
  std::sort(sorted.begin(), sorted.end());
  return sorted;
}

int SpriteOutput::failures() const {
  std::lock_guard<std::mutex> lock(mutex_);
  return failures_;
}

}  // namespace artgen
