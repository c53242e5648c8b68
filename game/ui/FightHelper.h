#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace eng {
class TweenHolder;
}

namespace wf {

// The fight-start animation ("FIGHT!"): it waits until a challenge boss has had its say and the
// level runs, then plays once. While the boss presenter's BossShow stands it looks every
// 0.02 s; the first look that finds the level running clears BossShow, so a challenge boss that
// holds the level still (or the course before it) keeps the animation waiting.
class FightHelper : public eng::Component {
 public:
  static constexpr float kLookSeconds = 0.02f;

  static FightHelper* Instance() { return Instance_.get(); }

  void Awake() override;
  void Start() override;

  // The animation to play, set on the scene object.
  eng::Ref<eng::TweenHolder> tween;

 private:
  eng::Routine WaitAndPlay();

  static inline eng::Ref<FightHelper> Instance_;
};

}  // namespace wf
