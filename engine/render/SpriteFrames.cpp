/*
 * Tells where a cropped picture lies in its frame, from a text table parsed into one shared map on
 * the first Find, and again when the resources root differs or Forget was called. Find holds the
 * lock through its check, load and search and returns a copy, so no caller keeps a reference into
 * a map that another thread may rebuild.
 */
#include "engine/render/SpriteFrames.h"

#include <filesystem>
#include <locale>
#include <mutex>
#include <sstream>
#include <string_view>
#include <unordered_map>

#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/render/TableLines.h"

namespace eng {
namespace {

constexpr const char* kFramesFile = "Sprites/frames";
constexpr std::string_view kSpriteFolder = "Sprites/";

struct Table {
  bool loaded = false;
  std::filesystem::path root;
  std::unordered_map<std::string, SpriteFrames::Frame> frames;
};

// Pictures are decoded on worker threads too: the table is read and searched under a lock.
std::mutex& TableLock() {
  static std::mutex lock;
  return lock;
}

Table& TheTable() {
  static Table table;
  return table;
}

void Load(Table& table) {
  // Holds even when there is no table, so a missing file is not looked for on every Find.
  table.loaded = true;
  table.root = Resources::Root();
  table.frames.clear();
  // Without the table nothing is cropped.
  ForEachTableLine(kFramesFile, [&table](const std::string& line, int number) {
    std::string name;
    SpriteFrames::Frame frame;
    if (!SpriteFrames::ParseLine(line, name, frame)) {
      log::Error("Sprites/frames.txt line " + std::to_string(number) +
                 ": expected '<name> <frame w> <frame h> <left> <top> <w> <h>' inside the "
                 "frame; line skipped");
      return;
    }
    // A name listed twice keeps its last line.
    table.frames[name] = frame;
  });
}

}  // namespace

bool SpriteFrames::ParseLine(const std::string& line, std::string& name, Frame& f) {
  std::istringstream in(line);
  in.imbue(std::locale::classic());
  std::string rest;
  // The second read has to fail: an eighth word on the line rejects it.
  if (!(in >> name >> f.width >> f.height >> f.left >> f.top >> f.pictureWidth >>
        f.pictureHeight) ||
      (in >> rest)) {
    return false;
  }
  // In a frame 256 wide with the picture's left edge at 84, up to 172 texels fit, so a width of 93
  // passes.
  return f.left >= 0 && f.top >= 0 && f.pictureWidth > 0 && f.pictureHeight > 0 &&
         f.pictureWidth <= f.width - f.left && f.pictureHeight <= f.height - f.top;
}

std::optional<SpriteFrames::Frame> SpriteFrames::Find(const std::string& name) {
  std::lock_guard<std::mutex> hold(TableLock());
  Table& table = TheTable();
  if (!table.loaded || table.root != Resources::Root()) Load(table);
  // Lines name sprites from the resources root; ones relative to Sprites/ work too.
  auto it = table.frames.find(name);
  if (it == table.frames.end() && name.compare(0, kSpriteFolder.size(), kSpriteFolder) == 0) {
    it = table.frames.find(name.substr(kSpriteFolder.size()));
  }
  if (it == table.frames.end()) return std::nullopt;
  return it->second;
}

void SpriteFrames::Forget() {
  std::lock_guard<std::mutex> hold(TableLock());
  // Lowering the flag is enough, as Load clears the old frames itself.
  TheTable().loaded = false;
}

}  // namespace eng
