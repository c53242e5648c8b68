#pragma once

#include <optional>

namespace wf {

// The skill catalogue as the hero's vital stats read it: the MP cost (CMV) and the damage
// factor (atkPoint) of a skill by its id. The play scene's skill manager plays this role; the
// stats find it in the scene and leave the skills free and harmless while nobody does.
class HeroSkillRecords {
 public:
  struct Numbers {
    int CMV = 0;
    int atkPoint = 0;
  };

  virtual ~HeroSkillRecords() = default;
  // The numbers of a skill; nullopt when the catalogue has no such id.
  virtual std::optional<Numbers> GetSkillNumbers(int skillId) const = 0;
};

}  // namespace wf
