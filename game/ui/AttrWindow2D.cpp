/*
 * Handles the attribute page's purchases with two sets of state: the shared record, and the
 * pending points with the coins paid for them. A click goes through Buy, which pays before it
 * counts the point and then arms the repeat; Update turns the held button back into the same click
 * until ExitBtn. OkClick folds the points into the record and saves, CancelClick pays the coins
 * back, and both empty the pending state through ClearPending.
 */
#include "game/ui/AttrWindow2D.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/ui/Text.h"
#include "game/common/HeroInfo.h"
#include "game/hero/ACTHeroData.h"
#include "game/level/CharacterManager.h"
#include "game/level/GameManager.h"
#include "game/level/HeroInfoManager2D.h"
#include "game/ui/KnapsackCourse.h"
#include "game/ui/UIDialogue.h"

namespace wf {
namespace {

void Show(const eng::Ref<eng::Text>& text, const std::string& value) {
  if (text) text->setText(value);
}

}  // namespace

void AttrWindow2D::Start() {
  if (HeroInfoManager2D* manager = HeroInfoManager2D::Instance()) SetAttr(manager->GetHeroInfo());
}

void AttrWindow2D::SetAttr(const std::shared_ptr<HeroInfo>& shown) {
  // A null record leaves the page on the one it already shows.
  if (!shown) return;
  info = shown;
  for (int32_t* stat : {&info->hp, &info->mp, &info->atk, &info->defend}) {
    if (*stat < 0) *stat = 0;
  }
  ShowStats();
  Show(costHPCoin, "-" + std::to_string(info->costHPMoney));
  Show(costMpCoin, "-" + std::to_string(info->costMPMoney));
  Show(costAtkCoin, "-" + std::to_string(info->costAtkMoney));
  Show(costDefCoin, "-" + std::to_string(info->costDefMoney));
}

void AttrWindow2D::ShowStats() {
  if (!info) return;
  Show(_hp, std::to_string(info->hp));
  Show(_mp, std::to_string(info->mp));
  Show(_atk, std::to_string(info->atk));
  Show(_def, std::to_string(info->defend));
}

// The report goes out on each call, held repeats included, whether or not Buy took a point.
void AttrWindow2D::AddHPClick() {
  Buy(kHp);
  KnapsackCourse::Report(&KnapsackCourse::Compele_Attr_AddHP);
}

void AttrWindow2D::AddMPClick() {
  Buy(kMp);
}

void AttrWindow2D::AddAtkClick() {
  Buy(kAtk);
}

void AttrWindow2D::AddDefClick() {
  Buy(kDef);
}

void AttrWindow2D::Buy(Stat stat) {
  if (!info) return;
  // Counts the pending points too: with 45 in the record and 4 pending, one more makes 50 and
  // passes; with 5 pending it would make 51 and is refused before any coin is taken.
  if (stat == kDef && info->defend + defPoint + 1 > kDefLimit) {
    UIDialogue::Tell(kDefPointsMax);
    return;
  }
  // This array and the two below are indexed by the stat, so their order must match the Stat enum.
  const int32_t prices[kStats] = {info->costHPMoney, info->costMPMoney, info->costAtkMoney,
                                  info->costDefMoney};
  if (!CostMoney(prices[stat])) return;
  int32_t* points[kStats] = {&hpPoint, &mpPoint, &atkPoint, &defPoint};
  const eng::Ref<eng::Text>* texts[kStats] = {&addHp, &addMp, &addAtk, &addDef};
  *points[stat] += 1;
  Show(*texts[stat], "+" + std::to_string(*points[stat]));
  // Reached only once a point is paid for, so a refused press does not arm the repeat.
  isPress = true;
  btnNumber = stat;
}

void AttrWindow2D::Update() {
  if (!isPress) return;
  ++count;
  // From a count of 0, the repeats come on the 20th, 40th and 60th Update. Only ExitBtn sets the
  // count back.
  if (count % kRepeatFrames != 0) return;
  switch (btnNumber) {
    case kHp:
      AddHPClick();
      break;
    case kMp:
      AddMPClick();
      break;
    case kAtk:
      AddAtkClick();
      break;
    default:
      AddDefClick();
      break;
  }
}

void AttrWindow2D::ExitBtn() {
  isPress = false;
  count = 0;
}

bool AttrWindow2D::CostMoney(int _costMoney) {
  GameManager* level = GameManager::Instance();
  if (!level) return false;
  // A purse that holds exactly the price is enough.
  if (level->myMoney < _costMoney) {
    UIDialogue::Tell(kCoinsShortage, true);
    return false;
  }
  level->CostMoney(_costMoney);
  costedMoney += _costMoney;
  return true;
}

// The stats are written before the coins, so a save cut short between the two never leaves
// coins paid for points the document lacks. The points belong to the record from the moment
// they join it: the level's settling before its saves then has nothing to give back.
void AttrWindow2D::OkClick() {
  KnapsackCourse::Report(&KnapsackCourse::Compele_Attr_OK);
  if (info) {
    info->hp += hpPoint;
    info->mp += mpPoint;
    info->atk += atkPoint;
    info->defend += defPoint;
  }
  ClearPending();
  ShowStats();
  CharacterManager* registry = CharacterManager::Instance();
  // A missing manager and a missing hero both end up as null here and skip the hero.
  if (ACTHeroData* hero = registry ? registry->currentHeroData.get() : nullptr) {
    hero->SetStartInfo(info, false);
  }
  if (HeroInfoManager2D* manager = HeroInfoManager2D::Instance()) manager->SaveHeroInfoToXml();
  if (GameManager* level = GameManager::Instance()) level->SaveMyMoneyToXml();
  for (const eng::Ref<eng::Text>* text : {&addHp, &addMp, &addAtk, &addDef}) Show(*text, "0");
  if (info) {
    eng::log::Event("attr.ok", {{"hp", std::to_string(info->hp)},
                                {"mp", std::to_string(info->mp)},
                                {"atk", std::to_string(info->atk)},
                                {"def", std::to_string(info->defend)}});
  }
}

void AttrWindow2D::CancelClick() {
  // Copied first, because ClearPending sets costedMoney to 0. The pending state is empty by the
  // time the coins go back, so the same coins cannot be returned twice.
  const int32_t refund = costedMoney;
  ClearPending();
  for (const eng::Ref<eng::Text>* text : {&addHp, &addMp, &addAtk, &addDef}) Show(*text, "0");
  if (GameManager* level = GameManager::Instance()) level->AddMoney(refund);
}

void AttrWindow2D::CancelPending() {
  // Ends the hold first, so the next Update cannot buy a new point after the page is settled.
  ExitBtn();
  if (HasPending()) CancelClick();
}

void AttrWindow2D::ClearPending() {
  hpPoint = mpPoint = atkPoint = defPoint = 0;
  costedMoney = 0;
}

}  // namespace wf
