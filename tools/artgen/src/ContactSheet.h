#pragma once

#include <filesystem>
#include <optional>

#include "Canvas.h"

namespace artgen {

// Tiles the pictures of one output folder on a checked backdrop, for looking at the art
// while working on it. Not part of the game's pictures.
class ContactSheet {
 public:
  static std::optional<Canvas> load(const std::filesystem::path& png);
  // Every PNG in the folder (sorted by name), each scaled to fit a cell.
  static Canvas ofFolder(const std::filesystem::path& folder, int cell, int columns);
};

}  // namespace artgen
