#pragma once

#include <vector>

#include "Canvas.h"
#include "Shape.h"
#include "Vec2.h"

namespace artgen {

// Calligraphic strokes: a smooth path through control points, pressed hard at the start and
// lifted off at the end, with dry-brush gaps in the tail.
class BrushStroke {
 public:
  // The stroke's shape. Points are smoothed with a Catmull-Rom curve.
  static Shape shape(const std::vector<Vec2>& points, float width);
  // Paints the stroke and scratches bristle gaps into its tail.
  static void paint(Canvas& c, const std::vector<Vec2>& points, float width, Color color, int seed);
  static std::vector<Vec2> smooth(const std::vector<Vec2>& points, int stepsPerSpan);
};

}  // namespace artgen
