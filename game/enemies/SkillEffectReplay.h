#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace wf {

// On a boss's skill volume, a child its skill clip switches on and off: each time it comes on
// it starts over, at the spot the template put it and with its animation at the first frame,
// so a thrown orb leaves the palms again and a shockwave runs out from the start.
class SkillEffectReplay : public eng::Component {
 public:
  void Awake() override;
  void OnEnable() override;

 private:
  eng::Vec3 startLocal_;
  bool awake_ = false;
};

}  // namespace wf
