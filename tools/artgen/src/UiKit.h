#pragma once

#include "Canvas.h"
#include "Color.h"
#include "Inker.h"
#include "Shape.h"

namespace artgen {

// Common pieces of the interface pictures: round buttons, framed boxes and the UI brush.
class UiKit {
 public:
  static const Color kInk;
  static const Color kGold;
  static const Color kParchment;
  static const Color kLacquer;

  static Inker::Style style();
  // A round button face: ink rim, coloured disc with a lit top, and a gold ring.
  static void roundButton(Inker& ink, Vec2 centre, float radius, Color face, bool goldRing = true);
  // A rounded box with an ink border and a gradient fill from top to bottom.
  static void box(Canvas& c, Vec2 centre, Vec2 half, float rounding, Color top, Color bottom,
                  float border, Color borderColor);
  // Fills with a vertical ramp inside a shape.
  static void ramp(Canvas& c, const Shape& s, Color top, Color bottom);
  // Clears everything outside a circle (portrait and icon medallions).
  static void clipToCircle(Canvas& c, Vec2 centre, float radius);
};

}  // namespace artgen
