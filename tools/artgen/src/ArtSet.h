#pragma once

#include <filesystem>

#include "SpriteOutput.h"

namespace artgen {

// The whole picture set of the game, drawn in parallel.
class ArtSet {
 public:
  static void writeAll(SpriteOutput& out, int threads);
  // Contact sheets to look at the art while working on it; not part of the game.
  static void writeSheets(const std::filesystem::path& folder, const std::filesystem::path& art,
                          int threads);
};

}  // namespace artgen
