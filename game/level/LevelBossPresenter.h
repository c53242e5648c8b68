#pragma once

namespace wf {

// The level controller's view of the boss presenter (BossChanllengeManager): started once when
// the level is built.
class LevelBossPresenter {
 public:
  virtual ~LevelBossPresenter() = default;
  virtual void Init() = 0;
};

}  // namespace wf
