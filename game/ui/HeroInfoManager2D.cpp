/*
 * Awake publishes the instance and loads the hero's row into heroInfo; later calls write values
 * back to the same document. Bar texts go out separately, to handlers registered by token.
 */
#include "game/ui/HeroInfoManager2D.h"

#include "game/data/XmlManager.h"

namespace wf {

void HeroInfoManager2D::Awake() {
  InitInstance();
  InitHeroIfno();
}

void HeroInfoManager2D::InitInstance() {
  instance_ = this;
}

void HeroInfoManager2D::InitHeroIfno() {
  heroInfoList = XmlManager::GetXml(kDocument, kRows, false);
  // The document holds one row; were there more, the last would win.
  for (const pugi::xml_node& row : heroInfoList) heroInfo->ReadAttributes(row);
}

// Money is not written here: it goes through SetMoneyToXML, so a caller that changes both needs
// both calls.
void HeroInfoManager2D::SaveHeroInfoToXml() {
  XmlManager::SetXml(kDocument, kRows, "hp", std::to_string(heroInfo->hp));
  XmlManager::SetXml(kDocument, kRows, "mp", std::to_string(heroInfo->mp));
  XmlManager::SetXml(kDocument, kRows, "atk", std::to_string(heroInfo->atk));
  XmlManager::SetXml(kDocument, kRows, "def", std::to_string(heroInfo->defend));
}

void HeroInfoManager2D::SetMoneyToXML(int money) {
  XmlManager::SetXml(kDocument, kRows, "money", std::to_string(money));
}

// Because of the copy, a handler removed during the round still runs in it, and one added waits
// for the next.
void HeroInfoManager2D::UpdateBarInfoShow(const std::string& hp, const std::string& mp) {
  // Handlers may unsubscribe while being called: call a copy.
  auto handlers = OnChangeBarInfo;
  for (auto& [token, handler] : handlers) handler(hp, mp);
}

// The caller must keep the token, since std::function objects can't be compared to find a handler
// again.
int HeroInfoManager2D::AddChangeBarInfo(ChangeBarInfo handler) {
  const int token = nextToken_++;
  OnChangeBarInfo.emplace_back(token, std::move(handler));
  return token;
}

void HeroInfoManager2D::RemoveChangeBarInfo(int token) {
  std::erase_if(OnChangeBarInfo, [token](const auto& entry) { return entry.first == token; });
}

}  // namespace wf
