#pragma once

#include "Figure.h"
#include "Skeleton.h"

namespace artgen {

// Held weapons and props, drawn in the fist.
class PropPainter {
 public:
  explicit PropPainter(const Figure& figure) : f_(figure) {}

  // The weapon in the near hand, if the kind holds one there.
  void front();
  // The weapon in the far hand (twin blades), drawn behind the body.
  void back();
  // Energy gathered around the hands for skills.
  void glow();

 private:
  void saber(const Limb& hand, float angle, bool far, float length);
  void staff(const Limb& hand, float angle);
  void club(const Limb& hand, float angle);
  void fan(const Limb& hand, float angle);

  const Figure& f_;
};

}  // namespace artgen
