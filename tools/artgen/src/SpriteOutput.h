#pragma once

#include <filesystem>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "Canvas.h"
#include "Vec2.h"

namespace artgen {

// Writes pictures under the resources folder by the names the game loads ("Sprites/UI/star"
// becomes Sprites/UI/star.png) and collects the pivots of those whose anchor is not the
// centre. Safe to use from several threads.
class SpriteOutput {
 public:
  explicit SpriteOutput(std::filesystem::path root);

  // pivot: 0..1 from the bottom-left corner, y up. Returns false (and logs) on failure.
  bool save(const std::string& name, const Canvas& canvas, std::optional<Vec2> pivot = {});
  // Sprites/pivots.txt, one "<name> <px> <py>" line per sprite with a pivot, sorted.
  bool writePivots();
  // Sprites/.stamp, which the build uses to know the art is complete.
  bool writeStamp();

  std::vector<std::string> names() const;
  int failures() const;

 private:
  struct PivotLine {
    std::string name;
    Vec2 pivot;
  };

  std::filesystem::path root_;
  mutable std::mutex mutex_;
  std::vector<std::string> names_;
  std::vector<PivotLine> pivots_;
  int failures_ = 0;
};

}  // namespace artgen
