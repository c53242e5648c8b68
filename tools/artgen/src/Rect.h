/*
 * Joins, cuts and grows boxes, with emptiness carried in the coordinates themselves. A default box
 * is empty and is the neutral start of a union, so bounds can be gathered by adding points one at
 * a time.
 */
#pragma once

#include <algorithm>

#include "Vec2.h"

namespace artgen {

// Axis-aligned box in shape space; an empty box has min > max.
struct Rect {
  Vec2 min{1.0f, 1.0f};
  Vec2 max{-1.0f, -1.0f};

  static Rect around(Vec2 c, Vec2 half) { return {c - half, c + half}; }
  bool empty() const { return min.x > max.x || min.y > max.y; }
  // Without the empty test, growing the default box by 2 would give -1 to 1, a real box.
  Rect grown(float by) const {
    return empty() ? *this : Rect{min - Vec2{by, by}, max + Vec2{by, by}};
  }
  Rect united(const Rect& o) const {
    if (empty()) return o;
    if (o.empty()) return *this;
    return {{std::min(min.x, o.min.x), std::min(min.y, o.min.y)},
            {std::max(max.x, o.max.x), std::max(max.y, o.max.y)}};
  }
  // Boxes that don't meet need no special case: x ranges 0..2 and 5..7 give 5..2, which empty()
  // reports.
  Rect intersected(const Rect& o) const {
    return {{std::max(min.x, o.min.x), std::max(min.y, o.min.y)},
            {std::min(max.x, o.max.x), std::min(max.y, o.max.y)}};
  }
  // A lone point counts as a box of zero size, not an empty one, because empty() compares
  // strictly.
  Rect including(Vec2 p) const { return united(Rect{p, p}); }
};

}  // namespace artgen
