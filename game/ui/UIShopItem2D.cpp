/*
 * Fills one shop entry from the skill catalogue and sells that skill for the level's coins.
 * SetISkilltemInfo has to run before a click, because OnBuyClick works from the skillId, costMoney
 * and isBuy it stored. Both paths pass an owned skill to the skill page and redraw the button
 * through ShowBought.
 */
#include "game/ui/UIShopItem2D.h"

#include <string>

#include "engine/core/Fault.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/level/GameManager.h"
#include "game/ui/SkillManager2D.h"
#include "game/ui/UIDialogue.h"
#include "game/ui/UISkillWindow2D.h"

namespace wf {

void UIShopItem2D::SetISkilltemInfo(int id) {
  SkillManager2D* catalogue = SkillManager2D::Instance();
  auto record = catalogue ? catalogue->GetSkillInfoById(id) : std::nullopt;
  // Thrown before any field or text is changed.
  if (!record) throw eng::Fault("skill " + std::to_string(id) + " is not in the catalogue");
  if (_icon) _icon->SetSpriteName(catalogue->GetSpriteBySkillId(id));
  if (_name) _name->setText(record->name);
  skillId = id;
  costMoney = record->BM;
  isBuy = record->isBought();
  if (isBuy) {
    if (UISkillWindow2D* skills = UISkillWindow2D::Instance()) skills->AddSkillToWindow(skillId);
  }
  if (_coolTime) _coolTime->setText(std::to_string(record->CT));
  if (_point) _point->setText("ATK*" + std::to_string(record->atkPoint));
  if (_costMoney) _costMoney->setText(std::to_string(record->BM));
  ShowBought();
}

void UIShopItem2D::OnBuyClick() {
  if (isBuy) {
    UIDialogue::Tell(kPurchased, true);
    return;
  }
  GameManager* level = GameManager::Instance();
  SkillManager2D* catalogue = SkillManager2D::Instance();
  if (!level || !catalogue) return;
  // Having exactly the price is enough: at a price of 200, 200 coins buy and 199 are refused.
  if (level->myMoney < costMoney) {
    UIDialogue::Tell(kCoinsShortage, true);
    return;
  }
  catalogue->SetSkillBuyState(skillId, true);
  // Set before ShowBought, which reads it, and it turns the next click into the already purchased
  // answer.
  isBuy = true;
  level->CostMoney(costMoney);
  level->SaveMyMoneyToXml();
  eng::log::Event("buy", {{"skill", std::to_string(skillId)}});
  ShowBought();
  if (UISkillWindow2D* skills = UISkillWindow2D::Instance()) skills->AddSkillToWindow(skillId);
  UIDialogue::Tell(kPurchaseSuccessful);
}

// A bought skill's button looks pressed in; it still answers that the skill is owned.
void UIShopItem2D::ShowBought() {
  if (!buyCaption) return;
  buyCaption->setText(isBuy ? kOwnedCaption : kBuyCaption);
  // The picture to swap is on the caption's parent, not on the caption itself.
  if (auto* picture = buyCaption->transform().parent()->gameObject().GetComponent<eng::Image>())
    picture->SetSpriteName(isBuy ? kOwnedPicture : kBuyPicture);
}

}  // namespace wf
