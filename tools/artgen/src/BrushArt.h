#pragma once

#include <vector>

#include "Canvas.h"
#include "SpriteOutput.h"
#include "Vec2.h"

namespace artgen {

// Brush lettering: the grade letters, the WINDFIST logo and the FIGHT! call.
class BrushArt {
 public:
  static void writeAll(SpriteOutput& out);
  static Canvas title();
  static Canvas fight();

 private:
  using Stroke = std::vector<Vec2>;
  // The strokes of a capital letter in a 100 x 100 box (y down).
  static std::vector<Stroke> letter(char ch);
  static void paintLetter(Canvas& c, char ch, Vec2 origin, float size, float width, Color color,
                          int seed);
  static void grade(SpriteOutput& out, char ch, Color color, Color seal);
};

}  // namespace artgen
