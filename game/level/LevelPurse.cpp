/*
 * Keeps the level's coin count in myMoney and redraws both labels after each change. Load comes
 * first, as Save writes nothing until it has run. Spending lowers myMoney only, so getMoney still
 * tells what was gained.
 */
#include "game/level/LevelPurse.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <string>

#include "engine/ui/Text.h"
#include "game/common/HeroInfo.h"
#include "game/level/HeroInfoManager2D.h"

namespace wf {
namespace {

// The callers add in 64 bits and the result is cut back here: 2147483647 + 10 stays 2147483647
// instead of overflowing.
int Saturated(int64_t coins) {
  return static_cast<int>(
      std::clamp<int64_t>(coins, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

}  // namespace

void LevelPurse::Load() {
  if (HeroInfoManager2D* manager = HeroInfoManager2D::Instance()) heroInfo = manager->GetHeroInfo();
  if (heroInfo) myMoney = heroInfo->money;
  loaded_ = true;
  Show();
}

void LevelPurse::Add(int value) {
  myMoney = Saturated(static_cast<int64_t>(myMoney) + value);
  getMoney = Saturated(static_cast<int64_t>(getMoney) + value);
  Show();
}

void LevelPurse::Cost(int value) {
  myMoney = Saturated(static_cast<int64_t>(myMoney) - value);
  Show();
}

void LevelPurse::Save() const {
  if (!loaded_) return;
  if (HeroInfoManager2D* manager = HeroInfoManager2D::Instance()) manager->SetMoneyToXML(myMoney);
}

void LevelPurse::Show() {
  const std::string text = std::to_string(myMoney);
  if (myMoney_text) myMoney_text->setText(text);
  if (myMoney_UI_text) myMoney_UI_text->setText(myMoney_text ? myMoney_text->text() : text);
}

}  // namespace wf
