#include "game/level/LevelPurse.h"

#include <string>

#include "engine/ui/Text.h"
#include "game/common/HeroInfo.h"
#include "game/level/HeroInfoManager2D.h"

namespace wf {

void LevelPurse::Load() {
  if (HeroInfoManager2D* manager = HeroInfoManager2D::Instance()) heroInfo = manager->GetHeroInfo();
  if (heroInfo) myMoney = heroInfo->money;
  Show();
}

void LevelPurse::Add(int value) {
  myMoney += value;
  getMoney += value;
  Show();
}

void LevelPurse::Cost(int value) {
  myMoney -= value;
  Show();
}

void LevelPurse::Save() const {
  if (HeroInfoManager2D* manager = HeroInfoManager2D::Instance()) manager->SetMoneyToXML(myMoney);
}

void LevelPurse::Show() {
  const std::string text = std::to_string(myMoney);
  if (myMoney_text) myMoney_text->setText(text);
  if (myMoney_UI_text) myMoney_UI_text->setText(myMoney_text ? myMoney_text->text() : text);
}

}  // namespace wf
