#pragma once

#include <optional>
#include <string>
#include <vector>

namespace wf {

// The skill catalogue as the hero reads it: the numbers of a skill by its id (the vital stats
// take the MP cost and the damage factor, the skill buttons the cooldown and the cost), the
// icons of the skill buttons and the loadout the level starts with. The play scene's skill manager
// plays this role; the hero finds it in the scene and leaves the skills free, harmless and empty
// while nobody does.
class HeroSkillRecords {
 public:
  // The skill ids of the catalogue, in skill button order.
  static constexpr int kSkill1Id = 2001;
  static constexpr int kSkill2Id = 2002;
  static constexpr int kSkill3Id = 2003;

  struct Numbers {
    int CMV = 0;       // MP cost of one use
    int atkPoint = 0;  // damage factor: the skill hits for the hero's attack times this
    int CT = 0;        // cooldown in seconds
  };

  virtual ~HeroSkillRecords() = default;
  // The numbers of a skill; nullopt when the catalogue has no such id.
  virtual std::optional<Numbers> GetSkillNumbers(int skillId) const = 0;
  // The icon of a skill's button; empty for an id that has none.
  virtual std::string GetSpriteBySkillId(int skillId) const = 0;
  // The icon of a button with no skill loaded.
  virtual std::string GetEmptySprite() const = 0;
  // The skills bought and loaded onto their buttons when the level started, in catalogue
  // order.
  virtual std::vector<int> GetLoadedSkillIds() const = 0;
};

}  // namespace wf
