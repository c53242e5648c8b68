#pragma once

#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace eng {

// The size in texels of a sprite by resource name (its whole frame, for pictures cropped to
// their drawing), for images shown at their native size. It asks the current renderer when
// there is one, else reads the PNG file's header and the frames table, so layouts built
// without a window (headless runs, tests) still get the real sizes.
class SpriteSize {
 public:
  // False when the sprite cannot be found or read, with an error logged once per sprite.
  static bool Lookup(const std::string& name, Vec2& size);
  // Reads width and height from the header of a PNG file's first bytes.
  static bool FromPngHeader(const unsigned char* bytes, size_t count, Vec2& size);

 private:
  static void ReportOnce(const std::string& name, const std::string& why);
  static inline std::vector<std::string> reported_;
};

}  // namespace eng
