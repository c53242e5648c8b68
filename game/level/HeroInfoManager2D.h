#pragma once

#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Multicast.h"
#include "engine/core/SeamRef.h"
#include "game/common/HeroInfo.h"
#include "game/data/XmlNodeList.h"
#include "game/level/LevelHeroStats.h"

namespace wf {

// Loads the hero's lasting stats into the one shared HeroInfo record when the play scene is
// created, hands the record out, writes stats and coins back, and relays the HUD's HP and MP
// texts to whoever listens (the knapsack screen).
class HeroInfoManager2D : public eng::Component {
 public:
  using ChangeBarInfoEvent = eng::Multicast<const std::string&, const std::string&>;
  using ChangeBarInfo = ChangeBarInfoEvent::Handler;  // (hp text, mp text)

  static constexpr const char* kDocument = "HeroInfo";
  static constexpr const char* kRows = "/Infos/Info";

  // The live manager; nullptr when there is none.
  static HeroInfoManager2D* Instance() { return instance_.get(); }

  void Awake() override;
  // Finds the current hero's vital stats, whose record the stat saves write.
  void Start() override;

  // Sets the instance to this manager again.
  void InitInstance();
  // The shared record, never absent.
  const std::shared_ptr<HeroInfo>& GetHeroInfo() const { return heroInfo; }
  // Writes hp, mp, atk and def of the record the hero's vital stats hold (the shared record;
  // without a hero, the manager's own): four writes of every row.
  void SaveHeroInfoToXml();
  // Writes the coin count. Neither save writes a record that was read in part.
  void SetMoneyToXML(int money);
  // Raises OnChangeBarInfo with the two bar texts, when anybody listens.
  void UpdateBarInfoShow(const std::string& hp, const std::string& mp);

  // Subscriptions to OnChangeBarInfo: the subscriber keeps the subscription; dropping it (or
  // RemoveChangeBarInfo) unsubscribes.
  eng::Subscription AddChangeBarInfo(ChangeBarInfo handler) {
    return OnChangeBarInfo.Subscribe(std::move(handler));
  }
  static void RemoveChangeBarInfo(eng::Subscription& subscription) { subscription.Reset(); }

  XmlNodeList heroInfoList;
  eng::SeamRef<LevelHeroStats> _heroDate;  // the hero's ACTHeroData
  std::shared_ptr<HeroInfo> heroInfo = std::make_shared<HeroInfo>();
  ChangeBarInfoEvent OnChangeBarInfo;

 private:
  void InitHeroIfno();
  static HeroInfo BuiltInRecord();
  // False, with one logged error, for a record that was read in part.
  bool MaySave(const HeroInfo& info) const;

  static inline eng::Ref<HeroInfoManager2D> instance_;
};

}  // namespace wf
