/*
 * Keeps the hero's current HP and MP, skill costs and damage, and attack reach. Start fetches the
 * shared info record, loads the costs, and lets SetStartInfo derive maxima and damage before
 * listeners are told. Hits, pickups, casts and the revive then change the current values and
 * refresh the bars, and MP changes also raise an event. The methods that use heroInfo expect it to
 * be loaded already.
 */
#include "game/hero/ACTHeroData.h"

#include <algorithm>
#include <limits>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/hero/ACTHero.h"
#include "game/hero/DisplayBlood.h"
#include "game/hero/HeroSkillRecords.h"
#include "game/hero/UIHeroBarManager.h"
#include "game/level/HeroInfoManager2D.h"
#include "game/level/Tips.h"

namespace wf {
namespace {

// Skill damage is the skill's factor times the attack; a data typo must not overflow it.
int32_t SaturatedProduct(int32_t a, int32_t b) {
  // Widened to 64 bits before multiplying: 100000 times 50000 is 5000000000, which is then clamped
  // to 2147483647 instead of wrapping.
  int64_t product = static_cast<int64_t>(a) * b;
  product = std::clamp<int64_t>(product, std::numeric_limits<int32_t>::min(),
                                std::numeric_limits<int32_t>::max());
  return static_cast<int32_t>(product);
}

}  // namespace

void ACTHeroData::Awake() {
  mTransform = &transform();
  hero = gameObject().GetComponent<ACTHero>();
  if (eng::GameObject* blood = eng::GameObject::Find(kDisplayBloodPath))
    displayBlood = blood->GetComponent<DisplayBlood>();
}

void ACTHeroData::Start() {
  HeroInfoManager2D* manager = HeroInfoManager2D::Instance();
  if (!manager) return;
  // Must be set before SetStartInfo, which takes the current HP and MP through heroInfo.
  heroInfo = manager->GetHeroInfo();
  LoadSkillCosts();
  SetStartInfo(heroInfo, true);
  // Set before the event, so a listener that asks already sees the stats as loaded.
  infoLoaded_ = true;
  EventOnInitInfoComplete.Raise(this, "OnInitInfoComplete");
}

void ACTHeroData::LoadSkillCosts() {
  auto catalogue = eng::SeamRef<HeroSkillRecords>::Find();
  if (!catalogue) return;
  auto cost = [&](int id) {
    auto numbers = catalogue->GetSkillNumbers(id);
    // A skill without a record costs nothing.
    return numbers ? numbers->CMV : 0;
  };
  skill1CostMp = cost(kSkill1Id);
  skill2CostMp = cost(kSkill2Id);
  skill3CostMp = cost(kSkill3Id);
}

void ACTHeroData::SetStartInfo(const std::shared_ptr<HeroInfo>& info, bool updateCurrentValue) {
  if (!info) return;
  // With false the current HP and MP are kept and only the maxima and derived values change.
  if (updateCurrentValue) {
    _hp = static_cast<float>(heroInfo->hp);
    _mp = static_cast<float>(heroInfo->mp);
  }
  heroInfo = info;
  info->startHp = info->hp;
  info->startMp = info->mp;
  // Must come before LoadSkillDamage, which multiplies by it.
  atkPoint = info->atk;
  LoadSkillDamage();
  // The present reach becomes what ResetAtkDis restores, so this must not run while PlusAtkDis has
  // it widened.
  org_dis_atk_min = dis_atk_min;
  org_dis_atk_min_y = dis_atk_min_y;
  UpdateBarShow();
  // Raised last, so listeners read the new skill damage.
  EventOnStartInfoSet.Raise(this, "OnStartInfoSet");
}

void ACTHeroData::LoadSkillDamage() {
  auto catalogue = eng::SeamRef<HeroSkillRecords>::Find();
  auto damage = [&](int id) {
    auto numbers = catalogue ? catalogue->GetSkillNumbers(id) : std::nullopt;
    // A factor of 3 with attack 20 gives 60; without a record the factor is 0 and so is the
    // damage.
    return SaturatedProduct(numbers ? numbers->atkPoint : 0, atkPoint);
  };
  skill1Atk = damage(kSkill1Id);
  skill2Atk = damage(kSkill2Id);
  skill3Atk = damage(kSkill3Id);
}

// The division drops the fraction: 10 % of 15 blocks 1, and 10 % of 5 blocks nothing.
int ACTHeroData::BlockedPoints(int value, int defend) {
  // Exact integer arithmetic: 10 % of 10 blocks 1 and 30 % of 100 blocks 30.
  return static_cast<int>(static_cast<int64_t>(value) * defend / 100);
}

// A hit of 50 against a defence of 30 blocks 15, takes 35 HP and shows "-35". "Miss" appears when
// the whole hit is blocked, and also for a hit of 0.
void ACTHeroData::CostHP(int value) {
  if (displayBlood) displayBlood->Show();
  int blocked = BlockedPoints(value, heroInfo->defend);
  int64_t lost = static_cast<int64_t>(value) - blocked;
  _hp -= static_cast<float>(lost);
  if (_hp <= 0) _hp = 0;
  ShowAboveHero(blocked == value ? "Miss" : "-" + std::to_string(lost), kCostTextRise, Shown::Loss);
  if (_hp <= 0 && hero) hero->GoDead();
  UpdateBarShow();
}

void ACTHeroData::AddHP(int value) {
  // Capped at the maximum, while the text shows the full amount: 95 plus 20 with a maximum of 100
  // gives 100 under "+20".
  _hp = std::min(_hp + static_cast<float>(value), static_cast<float>(heroInfo->startHp));
  ShowAboveHero("+" + std::to_string(value), 0, Shown::HealthGain);
  UpdateBarShow();
}

void ACTHeroData::AddMP(int value) {
  _mp = std::min(_mp + static_cast<float>(value), static_cast<float>(heroInfo->startMp));
  ShowAboveHero("+" + std::to_string(value), 0, Shown::ManaGain);
  UpdateBarShow();
  RaiseMPChanged();
}

void ACTHeroData::CostMP(int value) {
  _mp = std::max(_mp - static_cast<float>(value), 0.0f);
  UpdateBarShow();
  RaiseMPChanged();
}

void ACTHeroData::RaiseMPChanged() {
  EventChanageMPHandle.Raise(this, "ChangeMP", static_cast<int>(_mp));
}

void ACTHeroData::PlusAtkDis(float plus_dis, float plus_dis_y) {
  dis_atk_min += plus_dis;
  dis_atk_min_y += plus_dis_y;
}

// Copies the saved reach back instead of subtracting, so rounding or repeated widening leaves
// nothing behind.
void ACTHeroData::ResetAtkDis() {
  dis_atk_min = org_dis_atk_min;
  dis_atk_min_y = org_dis_atk_min_y;
}

void ACTHeroData::Relive() {
  _hp = static_cast<float>(heroInfo->startHp);
  _mp = static_cast<float>(heroInfo->startMp);
  UpdateBarShow();
  RaiseMPChanged();
}

eng::Vec3 ACTHeroData::m_Pivot() const {
  return transform().position() + eng::Vec3(0, kPivotHeight, 0);
}

void ACTHeroData::ShowAboveHero(const std::string& text, float rise, Shown shown) {
  eng::Vec2 at = transform().position().xy() + eng::Vec2(0, rise);
  switch (shown) {
    case Shown::Loss:
      Tips::DrawHeroCostHP(text, at, TweenType::ToUp);
      break;
    case Shown::HealthGain:
      Tips::DrawHeroAddHP(text, at, TweenType::ToUp);
      break;
    case Shown::ManaGain:
      Tips::DrawHeroAddHP(text, at, TweenType::ToUp, Tips::kManaGainColor);
      break;
  }
}

void ACTHeroData::UpdateBarShow() {
  UIHeroBarManager* bars = UIHeroBarManager::Instance();
  if (!bars) return;
  bars->SetHP(_hp, heroInfo->startHp);
  bars->SetMP(_mp, heroInfo->startMp);
  // Inactive objects are searched too, so a closed page can be found and kept; it is filled only
  // while it is showing.
  if (!attrPage) attrPage = eng::SeamRef<HeroAttrPage>::Find(/*includeInactive=*/true);
  if (attrPage && attrPage.component()->gameObject().activeInHierarchy())
    attrPage->SetAttr(heroInfo);
}

}  // namespace wf
