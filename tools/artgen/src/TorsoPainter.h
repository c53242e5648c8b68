#pragma once

#include "Figure.h"
#include "Shape.h"
#include "Skeleton.h"

namespace artgen {

// The trunk: hips, jacket or bare chest, armour, sash, the robe's skirt and necklaces.
class TorsoPainter {
 public:
  explicit TorsoPainter(const Figure& figure) : f_(figure) {}

  void trunk();
  // Drawn over the legs: the skirt of a tunic or robe.
  void skirt();
  // Sash knot and the ends that hang or stream from it.
  void sashEnds();
  // A plate over a shoulder, drawn after that arm.
  void shoulderPlate(const Limb& arm, bool far);

  Shape torsoShape() const;

 private:
  Vec2 waist() const;
  void chestDetails(const Shape& torso);
  void sash(const Shape& torso);

  const Figure& f_;
};

}  // namespace artgen
