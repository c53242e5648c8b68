/*
 * Turns clicks on the combat buttons into multicast events and passes loadout changes to the skill
 * shortcuts by skill id. Start hooks a listener to each button present and then loads the
 * catalogue's skills; OnDestroy removes those listeners again. The numeric value of a Press ties a
 * button, its event and its listener slot together, so the enum order and kPressCount must stay in
 * step.
 */
#include "game/hero/HeroControl2D.h"

#include "engine/core/SeamRef.h"
#include "engine/ui/Button.h"
#include "game/hero/HeroSkillRecords.h"
#include "game/hero/SkillShortcut2D.h"

namespace wf {
namespace {

const char* EventName(HeroControl2D::Press press) {
  switch (press) {
    case HeroControl2D::Press::Attack:
      return "OnAttackEvent";
    case HeroControl2D::Press::Dodge:
      return "OnDodgeEvent";
    // The three skill presses share one name, so the name passed to Raise does not tell which
    // skill was pressed.
    default:
      return "OnSkillEvent";
  }
}

}  // namespace

void HeroControl2D::Awake() {
  Instance_ = this;
}

void HeroControl2D::Start() {
  // Hooking waits for Start because CombatButtons::Build assigns the buttons only after it has
  // added this component.
  for (int i = 0; i < kPressCount; ++i) {
    auto press = static_cast<Press>(i);
    eng::Button* button = ButtonOf(press);
    if (!button) continue;
    clickListeners_[i] = button->onClick.AddListener(*this, [this, press] {
      // The event is looked up at click time, so handlers subscribed after Start are reached too.
      // Without subscribers the click raises nothing.
      eng::Multicast<>& event = EventOf(press);
      if (!event.empty()) event.Raise(this, EventName(press));
    });
  }
  LoadSkillsOfTheCatalogue();
}

void HeroControl2D::OnDestroy() {
  for (int i = 0; i < kPressCount; ++i) {
    eng::Button* button = ButtonOf(static_cast<Press>(i));
    // Slot 0 means no listener was added, as for a button that was missing in Start.
    if (button && clickListeners_[i]) button->onClick.RemoveListener(clickListeners_[i]);
    clickListeners_[i] = 0;
  }
}

// The skill page fills the buttons of the loaded skills when the knapsack is built; the
// buttons do the same for themselves, so a level shows its loadout with or without that page
// (loading twice changes nothing).
void HeroControl2D::LoadSkillsOfTheCatalogue() {
  auto catalogue = eng::SeamRef<HeroSkillRecords>::Find();
  if (!catalogue) return;
  for (int id : catalogue->GetLoadedSkillIds()) SetLoadSkillToShortCut(id);
}

eng::Multicast<>& HeroControl2D::EventOf(Press press) {
  switch (press) {
    case Press::Attack:
      return AttackEventHandle;
    case Press::Dodge:
      return DodgeEventHandle;
    case Press::Skill1:
      return Skill1EventHandle;
    case Press::Skill2:
      return Skill2EventHandle;
    case Press::Skill3:
      // Skill3 leaves the switch for the final return, which gives the function a result on every
      // path; ButtonOf is built the same way.
      break;
  }
  return Skill3EventHandle;
}

eng::Button* HeroControl2D::ButtonOf(Press press) const {
  switch (press) {
    case Press::Attack:
      return btn_attack.get();
    case Press::Dodge:
      return btn_dodge.get();
    case Press::Skill1:
      return btn_skill1.get();
    case Press::Skill2:
      return btn_skill2.get();
    case Press::Skill3:
      break;
  }
  return btn_skill3.get();
}

void HeroControl2D::SetLoadSkillToShortCut(int skillId) {
  for (auto& ref : skillShortcuts) {
    if (SkillShortcut2D* shortcut = ref.get(); shortcut && shortcut->id == skillId)
      shortcut->Load();
  }
}

void HeroControl2D::SetUnLoadSkillToShortCut(int skillId) {
  for (auto& ref : skillShortcuts) {
    if (SkillShortcut2D* shortcut = ref.get(); shortcut && shortcut->id == skillId)
      shortcut->UnLoad();
  }
}

SkillShortcut2D* HeroControl2D::Shortcut(int index) const {
  if (index < 0 || index >= static_cast<int>(skillShortcuts.size())) return nullptr;
  return skillShortcuts[index].get();
}

}  // namespace wf
