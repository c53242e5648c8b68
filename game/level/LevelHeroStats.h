#pragma once

#include <memory>

namespace wf {

struct HeroInfo;

// The hero-info manager's view of the hero's vital stats (ACTHeroData): the stats record they
// hold now, which the stat saves write.
class LevelHeroStats {
 public:
  virtual ~LevelHeroStats() = default;
  virtual std::shared_ptr<HeroInfo> HeldHeroInfo() const = 0;
};

}  // namespace wf
