/*
 * Shows a skill and carries its loaded state to the fight screen's buttons and the catalogue.
 * SetSkillInfo takes the state from the record and applies it to the buttons. OnLockClick flips
 * isLocking first, then applies it to the buttons, the picture and the catalogue.
 */
#include "game/ui/UISkillItem2D.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/hero/HeroControl2D.h"
#include "game/ui/KnapsackCourse.h"
#include "game/ui/SkillManager2D.h"

namespace wf {
namespace {

void LoadOnButtons(int id, bool load) {
  HeroControl2D* buttons = HeroControl2D::Instance();
  if (!buttons) return;
  if (load) {
    buttons->SetLoadSkillToShortCut(id);
  } else {
    buttons->SetUnLoadSkillToShortCut(id);
  }
}

}  // namespace

void UISkillItem2D::SetSkillInfo(const SkillInfo2D& skillInfo) {
  // The copy supplies the id for later clicks. Its own load flag is not updated by them; isLocking
  // holds the current state.
  _skillInfo = skillInfo;
  if (SkillManager2D* catalogue = SkillManager2D::Instance(); catalogue && _icon)
    _icon->SetSpriteName(catalogue->GetSpriteBySkillId(skillInfo.id));
  if (_name) _name->setText(skillInfo.name);
  if (_point) _point->setText("ATK*" + std::to_string(skillInfo.atkPoint));
  if (_coolTime) _coolTime->setText(std::to_string(skillInfo.CT));
  isLocking = skillInfo.isLoaded();
  LoadOnButtons(skillInfo.id, isLocking);
  ShowButton();
}

void UISkillItem2D::OnLockClick() {
  const int id = _skillInfo.id;
  isLocking = !isLocking;
  LoadOnButtons(id, isLocking);
  ShowButton();
  if (SkillManager2D* catalogue = SkillManager2D::Instance())
    catalogue->SetSKillLockState(id, isLocking);
  eng::log::Event("skill.load", {{"id", std::to_string(id)}, {"on", isLocking ? "1" : "0"}});
  // Only loading is reported to the course; unloading is not.
  if (isLocking) KnapsackCourse::Report(&KnapsackCourse::Compele_Skill_Load);
}

void UISkillItem2D::ShowButton() {
  if (btn_load) {
    if (auto* picture = btn_load->gameObject().GetComponent<eng::Image>()) {
      // Picture and caption name the action, not the state: a loaded skill offers unloading.
      picture->SetSpriteName(isLocking ? sprite_unLoad : sprite_laod);
      picture->SetNativeSize();
    }
  }
  if (loadCaption) loadCaption->setText(isLocking ? kUnloadCaption : kLoadCaption);
}

}  // namespace wf
