#pragma once

#include <array>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Multicast.h"
#include "engine/core/Ref.h"

namespace eng {
class Button;
}

namespace wf {

class SkillShortcut2D;

// The fight screen's five combat buttons (attack, dodge and the three skills) turned into
// events that the hero's attack listens to. Each skill button carries a SkillShortcut2D, which
// says whether its skill is loaded, greys it out while MP is short and runs its cooldown; the
// skill page fills and empties them by skill id.
class HeroControl2D : public eng::Component {
 public:
  // The presses, in button order.
  enum class Press { Attack, Dodge, Skill1, Skill2, Skill3 };
  static constexpr int kPressCount = 5;
  static constexpr int kSkillCount = 3;

  // The live combat buttons; nullptr when the screen has none.
  static HeroControl2D* Instance() { return Instance_.get(); }

  void Awake() override;
  // Each button's click raises its event; the skills marked bought and loaded fill their
  // buttons.
  void Start() override;
  // The clicks are no longer listened to.
  void OnDestroy() override;

  // The event of a press (AttackEventHandle, DodgeEventHandle, Skill1EventHandle ...).
  eng::Multicast<>& EventOf(Press press);
  // Every shortcut whose id is skillId is loaded, or unloaded.
  void SetLoadSkillToShortCut(int skillId);
  void SetUnLoadSkillToShortCut(int skillId);
  // The shortcut of skill button 1 .. 3 (index 0 .. 2); nullptr when there is none.
  SkillShortcut2D* Shortcut(int index) const;

  eng::Ref<eng::Button> btn_attack;
  eng::Ref<eng::Button> btn_dodge;
  eng::Ref<eng::Button> btn_skill1;
  eng::Ref<eng::Button> btn_skill2;
  eng::Ref<eng::Button> btn_skill3;
  // The shortcuts of skill buttons 1, 2 and 3 (skill ids 2001, 2002, 2003).
  std::vector<eng::Ref<SkillShortcut2D>> skillShortcuts;
  eng::Multicast<> AttackEventHandle;
  eng::Multicast<> DodgeEventHandle;
  eng::Multicast<> Skill1EventHandle;
  eng::Multicast<> Skill2EventHandle;
  eng::Multicast<> Skill3EventHandle;

 private:
  eng::Button* ButtonOf(Press press) const;
  void LoadSkillsOfTheCatalogue();

  static inline eng::Ref<HeroControl2D> Instance_;
  std::array<int, kPressCount> clickListeners_{};  // 0: none added
};

}  // namespace wf
