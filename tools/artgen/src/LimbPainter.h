#pragma once

#include <functional>

#include "Figure.h"
#include "Pose.h"
#include "Skeleton.h"

namespace artgen {

// Arms with sleeves, wraps and hands; legs with trousers, shin wraps and shoes.
class LimbPainter {
 public:
  explicit LimbPainter(const Figure& figure) : f_(figure) {}

  // beforeHand runs between the forearm and the hand, so a held weapon sits in the fist.
  void arm(const Limb& limb, HandShape hand, bool far, const std::function<void()>& beforeHand);
  void leg(const Limb& limb, bool far);
  void hand(const Limb& limb, HandShape hand, const Material& skin);
  // Wide hanging sleeve (crane wings) along the arm.
  void wingSleeve(const Limb& limb, bool far);

 private:
  Material tone(Color c, bool far) const;
  void shoe(const Limb& limb, bool far);
  void wideCuff(const Limb& limb, bool far);

  const Figure& f_;
};

}  // namespace artgen
