#include "game/level/HeroInfoManager2D.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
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

// The document holds one row; were there more, the last would win. A field of the player's
// row that does not parse takes the built-in copy's value for this run, and the record is
// then never saved over the player's file.
void HeroInfoManager2D::InitHeroIfno() {
  heroInfoList = XmlManager::GetXml(kDocument, kRows, false);
  for (const pugi::xml_node& row : heroInfoList) {
    const std::vector<std::string> unread = heroInfo->ReadAttributesOver(row, BuiltInRecord());
    if (unread.empty()) continue;
    std::string names;
    for (const std::string& name : unread) names += (names.empty() ? "" : ", ") + name;
    eng::log::Error("the saved " + std::string(kDocument) + " has attributes that do not parse (" +
                    names + "): this run plays with the built-in values for them and saves no " +
                    "stats or coins over the player's file");
  }
}

HeroInfo HeroInfoManager2D::BuiltInRecord() {
  HeroInfo record;
  const auto doc = XmlManager::GetXmlDoc(kDocument);
  for (const pugi::xpath_node& row : doc->select_nodes(kRows)) record.ReadAttributes(row.node());
  return record;
}

bool HeroInfoManager2D::MaySave(const HeroInfo& info) const {
  if (!info.readInPart) return true;
  eng::log::Error("not saved: the " + std::string(kDocument) +
                  " record was read in part, and the player's file is kept as it is");
  return false;
}

// A level without a hero still saves (the time-up decision saves first): the manager's record.
void HeroInfoManager2D::SaveHeroInfoToXml() {
  const std::shared_ptr<HeroInfo> held = _heroDate ? _heroDate->HeldHeroInfo() : nullptr;
  const HeroInfo& info = held ? *held : *heroInfo;
  if (!MaySave(info)) return;
  XmlManager::SetXml(kDocument, kRows, "hp", std::to_string(info.hp));
  XmlManager::SetXml(kDocument, kRows, "mp", std::to_string(info.mp));
  XmlManager::SetXml(kDocument, kRows, "atk", std::to_string(info.atk));
  XmlManager::SetXml(kDocument, kRows, "def", std::to_string(info.defend));
}

void HeroInfoManager2D::SetMoneyToXML(int money) {
  if (!MaySave(*heroInfo)) return;
  XmlManager::SetXml(kDocument, kRows, "money", std::to_string(money));
}

void HeroInfoManager2D::UpdateBarInfoShow(const std::string& hp, const std::string& mp) {
  OnChangeBarInfo.Raise(this, "OnChangeBarInfo", hp, mp);
}

}  // namespace wf
