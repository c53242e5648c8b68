/*
 * Places the copies at the four diagonal corners of the effect distance.
 */
#include "engine/ui/Outline.h"

namespace eng {

std::vector<Vec2> Outline::Offsets() const {
  Vec2 d = effectDistance();
  return {{d.x, d.y}, {d.x, -d.y}, {-d.x, d.y}, {-d.x, -d.y}};
}

}  // namespace eng
