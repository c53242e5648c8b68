#pragma once

#include <array>
#include <cstdint>
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/hero/HeroAttrPage.h"

namespace eng {
class Text;
}

namespace wf {

struct HeroInfo;

// The attribute page of the knapsack: coins buy points of HP, MP, attack and defence, one per
// press of a plus button and again every 20 rendered frames while it is held (the game's time
// stands still behind the knapsack). Bought points stay pending, their coins already off the
// purse, until OK commits them to the stats record, the hero and the document, or Cancel drops
// them and gives the coins back. Defence stops at 50.
class AttrWindow2D : public eng::Component, public HeroAttrPage {
 public:
  // The plus buttons, in btnNumber order.
  enum Stat { kHp = 0, kMp = 1, kAtk = 2, kDef = 3 };
  static constexpr int kStats = 4;
  static constexpr int kDefLimit = 50;
  static constexpr int kRepeatFrames = 20;
  static constexpr const char* kCoinsShortage = "Coins Shortage!";
  static constexpr const char* kDefPointsMax = "DEF Points Max";

  static AttrWindow2D* Instance() { return instance_.get(); }

  void Awake() override { InitInstance(); }
  void InitInstance() { instance_ = this; }
  // Shows the shared stats record.
  void Start() override;
  // The repeat of a held plus button, counted in rendered frames.
  void Update() override;

  // Shows a record; a negative stat in it becomes 0 (in the record itself).
  void SetAttr(const std::shared_ptr<HeroInfo>& info) override;
  void AddHPClick();
  void AddMPClick();
  void AddAtkClick();
  void AddDefClick();
  // The release of a plus button, or the pointer leaving it.
  void ExitBtn();
  // Pays one price from the purse; a purse short of it shows "Coins Shortage!" in red.
  bool CostMoney(int _costMoney);
  void OkClick();
  void CancelClick();
  // Cancel, when any point is pending: the level settles the page before it saves the purse.
  void CancelPending();
  bool HasPending() const { return hpPoint || mpPoint || atkPoint || defPoint || costedMoney; }

  eng::Ref<eng::Text> _hp, _mp, _atk, _def;
  eng::Ref<eng::Text> addHp, addMp, addAtk, addDef;
  int32_t hpPoint = 0;
  int32_t mpPoint = 0;
  int32_t atkPoint = 0;
  int32_t defPoint = 0;
  eng::Ref<eng::Text> costHPCoin, costMpCoin, costAtkCoin, costDefCoin;
  bool isPress = false;
  int32_t count = 0;
  int32_t btnNumber = 0;
  int32_t costedMoney = 0;
  std::shared_ptr<HeroInfo> info;

 private:
  // One point of a stat: the limit, the price, the pending count and text, the repeat.
  void Buy(Stat stat);
  void ShowStats();
  void ClearPending();

  static inline eng::Ref<AttrWindow2D> instance_;
};

}  // namespace wf
