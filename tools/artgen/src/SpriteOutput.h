#pragma once

#include <filesystem>
#include <mutex>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "Canvas.h"
#include "Vec2.h"

namespace artgen {

// Writes pictures under the resources folder by the names the game loads ("Sprites/UI/star"
// becomes Sprites/UI/star.png) and collects the pivots of those whose anchor is not the
// centre. Animation frames of fighters and effects are cropped to their drawing (most of a
// frame is clear) with a clear pixel around it, and listed with their place in the frame.
// Safe to use from several threads.
class SpriteOutput {
 public:
  // Where a cropped picture sits in its frame, in pixels from the frame's top-left corner.
  struct Crop {
    int frameWidth = 0;
    int frameHeight = 0;
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
  };

  explicit SpriteOutput(std::filesystem::path root);

  // pivot: 0..1 from the bottom-left corner of the whole frame, y up. Returns false (and logs)
  // on failure.
  bool save(const std::string& name, const Canvas& canvas, std::optional<Vec2> pivot = {});
  // Whether pictures of this name are cropped: fighter and effect frames.
  static bool cropsFrames(const std::string& name);
  // The drawing of a canvas (every pixel that is not fully clear once written) with a clear
  // pixel around it, inside the canvas; a 1 x 1 corner when nothing is drawn.
  static Crop cropOf(const Canvas& canvas);
  // Sprites/pivots.txt, one "<name> <px> <py>" line per sprite with a pivot, sorted.
  bool writePivots();
  // Sprites/frames.txt, one "<name> <frame w> <frame h> <left> <top> <w> <h>" line per
  // cropped picture, sorted.
  bool writeFrames();
  // The lines of a frames.txt, by name (for the contact sheets, which show whole frames).
  static std::vector<std::pair<std::string, Crop>> readFrames(const std::filesystem::path& file);
  // Sprites/.stamp, which the build uses to know the art is complete.
  bool writeStamp();

  std::vector<std::string> names() const;
  int failures() const;

 private:
  struct PivotLine {
    std::string name;
    Vec2 pivot;
  };
  struct FrameLine {
    std::string name;
    Crop crop;
  };

  std::filesystem::path root_;
  mutable std::mutex mutex_;
  std::vector<std::string> names_;
  std::vector<PivotLine> pivots_;
  std::vector<FrameLine> frames_;
  int failures_ = 0;
};

}  // namespace artgen
