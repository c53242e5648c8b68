/*
 * Finds a sprite's size by name. When there is a current renderer, Lookup takes its answer alone;
 * otherwise it locates the PNG, has FromPngHeader read the size from the first 24 bytes, and swaps
 * in the whole frame's size for a cropped picture. Failures on the file route go through
 * ReportOnce, which remembers names in a static list shared by all callers.
 */
#include "engine/ui/SpriteSize.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <fstream>

#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteFrames.h"

namespace eng {
namespace {

constexpr size_t kHeaderBytes = 24;  // signature, IHDR length and type, width, height

// PNG stores the most significant byte first: bytes 0, 0, 1, 44 give 300.
uint32_t BigEndian(const unsigned char* p) {
  return (uint32_t{p[0]} << 24) | (uint32_t{p[1]} << 16) | (uint32_t{p[2]} << 8) | p[3];
}

}  // namespace

// On false, size is left untouched.
bool SpriteSize::FromPngHeader(const unsigned char* bytes, size_t count, Vec2& size) {
  static const unsigned char kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
  if (count < kHeaderBytes || std::memcmp(bytes, kSignature, 8) != 0 ||
      std::memcmp(bytes + 12, "IHDR", 4) != 0) {
    return false;
  }
  uint32_t w = BigEndian(bytes + 16), h = BigEndian(bytes + 20);
  // Sides up to 65536 pass, and each of them converts to float exactly.
  if (w == 0 || h == 0 || w > 1u << 16 || h > 1u << 16) return false;
  size = {static_cast<float>(w), static_cast<float>(h)};
  return true;
}

void SpriteSize::ReportOnce(const std::string& name, const std::string& why) {
  // Frame animations ask for the native size every frame: one line per sprite is enough.
  if (std::find(reported_.begin(), reported_.end(), name) != reported_.end()) return;
  // The name alone is the key, so a later failure of the same sprite for another reason stays
  // silent.
  reported_.push_back(name);
  log::Error("sprite '" + name + "' " + why + ": image keeps its size");
}

bool SpriteSize::Lookup(const std::string& name, Vec2& size) {
  if (name.empty()) return false;
  if (Renderer* r = Renderer::Current()) {
    const Sprite* s = r->GetSprite(name);
    if (!s || s->placeholder) return false;  // the renderer has logged why
    size = {static_cast<float>(s->width), static_cast<float>(s->height)};
    return true;
  }
  auto entry = Resources::Locate(name, {".png"});
  if (!entry) {
    ReportOnce(name, "not found");
    return false;
  }
  std::array<unsigned char, kHeaderBytes> header{};
  size_t count = 0;
  if (entry->mounted()) {
    // Data shorter than the header is copied as far as it goes; the small count then makes
    // FromPngHeader refuse it.
    count = std::min(header.size(), entry->bytes->size());
    std::memcpy(header.data(), entry->bytes->data(), count);
  } else {
    std::ifstream in(entry->file, std::ios::binary);
    in.read(reinterpret_cast<char*>(header.data()), header.size());
    // A file that did not open gives 0 here, so it needs no check of its own.
    count = static_cast<size_t>(in.gcount());
  }
  if (!FromPngHeader(header.data(), count, size)) {
    ReportOnce(name, "is not a readable PNG");
    return false;
  }
  // A picture cropped to its drawing has the size of its whole frame, as the renderer says.
  auto frame = SpriteFrames::Find(name);
  // The table entry applies only if its picture size matches the file, so a picture of another
  // size keeps its own.
  if (frame && size.x == frame->pictureWidth && size.y == frame->pictureHeight) {
    size = {static_cast<float>(frame->width), static_cast<float>(frame->height)};
  }
  return true;
}

}  // namespace eng
