#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Multicast.h"
#include "engine/core/Ref.h"
#include "engine/core/SeamRef.h"
#include "game/common/HeroInfo.h"
#include "game/hero/HeroAttrPage.h"
#include "game/hero/HeroSkillRecords.h"
#include "game/level/LevelHeroStats.h"

namespace wf {

class ACTHero;
class DisplayBlood;

// The hero's fighting numbers during a level: current HP and MP against the maxima of the
// shared stats record, attack, the three skills' damage and MP costs, and the reach of a
// normal blow. Hits pay through the defence, gains and losses float over the hero, the screen
// flashes red on a hit and the HUD bars follow every change.
class ACTHeroData : public eng::Component, public LevelHeroStats {
 public:
  // The skill ids of the catalogue, in skill button order.
  static constexpr int kSkill1Id = HeroSkillRecords::kSkill1Id;
  static constexpr int kSkill2Id = HeroSkillRecords::kSkill2Id;
  static constexpr int kSkill3Id = HeroSkillRecords::kSkill3Id;
  static constexpr const char* kDisplayBloodPath = "Canvas/UI/DisplayBlood";
  // Floating numbers of a hit start this high above the hero's feet.
  static constexpr float kCostTextRise = 0.5f;
  // Reach is measured from this point above the hero's position.
  static constexpr float kPivotHeight = 0.2f;

  void Awake() override;
  // Loads the stats from the hero-info manager, when the scene has one.
  void Start() override;

  // Installs a stats record; the maxima in force become its hp and mp. With
  // updateCurrentValue the current HP and MP are reset to the maxima of the record held so far.
  void SetStartInfo(const std::shared_ptr<HeroInfo>& info, bool updateCurrentValue);
  // A hit: defence absorbs defend % of the value (truncated), the rest is lost.
  void CostHP(int value);
  void AddHP(int value);
  void AddMP(int value);
  void CostMP(int value);
  bool canSkill(int costMp) const { return _mp >= static_cast<float>(costMp); }
  int GetHP() const { return static_cast<int>(_hp); }
  int GetMP() const { return static_cast<int>(_mp); }
  void PlusAtkDis(float plus_dis, float plus_dis_y);
  void ResetAtkDis();
  // Back to full HP and MP. The MP event follows, so skill buttons frozen by a lack of MP
  // come back with it.
  void Relive();
  // Where attack reach is measured from.
  eng::Vec3 m_Pivot() const;

  // The points defence absorbs of a hit: value x defend / 100, truncated toward zero.
  static int BlockedPoints(int value, int defend);

  // Subscriptions: MP changed (with MP truncated), and the stats loaded. The subscriber keeps
  // the subscription; dropping it (or the Remove call) unsubscribes.
  eng::Subscription AddChanageMPHandle(eng::Multicast<int>::Handler handler) {
    return EventChanageMPHandle.Subscribe(std::move(handler));
  }
  static void RemoveChanageMPHandle(eng::Subscription& subscription) { subscription.Reset(); }
  eng::Subscription AddOnInitInfoComplete(eng::Multicast<>::Handler handler) {
    return EventOnInitInfoComplete.Subscribe(std::move(handler));
  }
  static void RemoveOnInitInfoComplete(eng::Subscription& subscription) { subscription.Reset(); }
  // Every install of a stats record (the first load and each confirmed upgrade): attack and
  // skill damage may have changed.
  eng::Subscription AddOnStartInfoSet(eng::Multicast<>::Handler handler) {
    return EventOnStartInfoSet.Subscribe(std::move(handler));
  }

  float dis_atk_min = 2.5f;
  float dis_atk_min_y = 0.8f;
  float org_dis_atk_min = 0;
  float org_dis_atk_min_y = 0;
  eng::Multicast<int> EventChanageMPHandle;
  eng::Multicast<> EventOnInitInfoComplete;
  eng::Multicast<> EventOnStartInfoSet;
  std::shared_ptr<HeroInfo> heroInfo = std::make_shared<HeroInfo>();
  int32_t atkPoint = 0;
  int32_t skill1Atk = 0;
  int32_t skill2Atk = 0;
  int32_t skill3Atk = 0;
  int32_t skill1CostMp = 0;
  int32_t skill2CostMp = 0;
  int32_t skill3CostMp = 0;

  // The record the stat saves write: the one installed last.
  std::shared_ptr<HeroInfo> HeldHeroInfo() const override { return heroInfo; }

  // Read access for the HUD and tests.
  float hp() const { return _hp; }
  float mp() const { return _mp; }
  // Whether the stats were loaded (EventOnInitInfoComplete was raised).
  bool infoLoaded() const { return infoLoaded_; }

 private:
  void LoadSkillCosts();
  void LoadSkillDamage();
  enum class Shown { Loss, HealthGain, ManaGain };
  void ShowAboveHero(const std::string& text, float rise, Shown shown);
  void RaiseMPChanged();
  void UpdateBarShow();

  eng::Transform* mTransform = nullptr;  // this object's own transform
  eng::Ref<DisplayBlood> displayBlood;
  eng::Ref<ACTHero> hero;
  // The knapsack's attribute page, kept once found: it is hidden through the fight, and a
  // search of the scene on every blow the hero takes grew with the crowd.
  eng::SeamRef<HeroAttrPage> attrPage;
  float _hp = 0;
  float _mp = 0;
  bool infoLoaded_ = false;
};

}  // namespace wf
