#include "game/level/HeroInfoManager2D.h"

#include "engine/core/GameObject.h"
#include "game/data/XmlManager.h"
#include "game/level/CharacterManager.h"

namespace wf {

void HeroInfoManager2D::Awake() {
  InitInstance();
  InitHeroIfno();
}

void HeroInfoManager2D::Start() {
  CharacterManager* registry = CharacterManager::Instance();
  if (registry && registry->currentHero) {
    _heroDate = eng::SeamRef<LevelHeroStats>::On(*registry->currentHero);
  }
}

void HeroInfoManager2D::InitInstance() {
  instance_ = this;
}

void HeroInfoManager2D::InitHeroIfno() {
  heroInfoList = XmlManager::GetXml(kDocument, kRows, false);
  // The document holds one row; were there more, the last would win.
  for (const pugi::xml_node& row : heroInfoList) heroInfo->ReadAttributes(row);
}

// A level without a hero still saves (the time-up decision saves first): the manager's record.
void HeroInfoManager2D::SaveHeroInfoToXml() {
  const std::shared_ptr<HeroInfo> held = _heroDate ? _heroDate->HeldHeroInfo() : nullptr;
  const HeroInfo& info = held ? *held : *heroInfo;
  XmlManager::SetXml(kDocument, kRows, "hp", std::to_string(info.hp));
  XmlManager::SetXml(kDocument, kRows, "mp", std::to_string(info.mp));
  XmlManager::SetXml(kDocument, kRows, "atk", std::to_string(info.atk));
  XmlManager::SetXml(kDocument, kRows, "def", std::to_string(info.defend));
}

void HeroInfoManager2D::SetMoneyToXML(int money) {
  XmlManager::SetXml(kDocument, kRows, "money", std::to_string(money));
}

void HeroInfoManager2D::UpdateBarInfoShow(const std::string& hp, const std::string& mp) {
  OnChangeBarInfo.Raise(this, "OnChangeBarInfo", hp, mp);
}

}  // namespace wf
