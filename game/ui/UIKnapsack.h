#pragma once

#include <array>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Subscription.h"
#include "game/level/LevelKnapsack.h"

namespace eng {
class Image;
class Text;
class TweenHolder;
}  // namespace eng

namespace wf {

// The knapsack screen over the fight: four pages switched by tabs (shop, skills, attributes,
// pack), the hero's HP and MP texts and the purse. It waits out of view and slides in when the
// knapsack button opens it; the level controller pauses the game while it is shown. Pages are
// hidden by a zero scale, never deactivated, so every page starts with the scene (the shop page
// builds the skill page, whose entries load the skill buttons).
class UIKnapsack : public eng::Component, public LevelKnapsack {
 public:
  enum class Page { Shop, Skill, Attr, Pack };
  static constexpr int kPages = 4;
  // Where the screen waits, out of view, until its slide brings it to (0, 0, 0).
  static constexpr eng::Vec3 kOutOfView{1000, 0, 0};
  static constexpr const char* kTabOn = "Sprites/UI/tab_on";
  static constexpr const char* kTabOff = "Sprites/UI/tab";

  static UIKnapsack* Instance() { return instance_.get(); }

  // Out of view with the shop page showing.
  void Awake() override;
  // Finds its slide and follows the HUD's HP and MP texts.
  void Start() override;
  void OnEnable() override;
  void OnDestroy() override;

  // The tabs.
  void OnTurnShopWindow();
  void OnTurnSkillWindow();
  void OnTurnAttrWindow();
  void OnTurnPackWindow();
  // Slides the screen in (the open button plays it with the level controller's
  // OnOpenKnapsackClick).
  void PlayOpen();
  // Slides it out and lets the game run; neither the joystick nor the host hears of it (the
  // close button adds the level controller's OnCloseKnapsackClick; a drag closes it alone).
  void CloseKnapsack();

  // LevelKnapsack.
  void SetShow(bool show) override;
  void CancelPendingPoints() override;
  void SaveSlots() override;

  eng::Ref<eng::TweenHolder> tweenKanpsack;
  bool isShow = false;
  eng::ObjectRef skillWindow;
  eng::ObjectRef shopWindow;
  eng::ObjectRef attrWindow;
  eng::ObjectRef packWindow;
  eng::Ref<eng::Text> mHp_text;
  eng::Ref<eng::Text> mMp_text;
  // The tabs' pictures in page order: the one of the page shown is lit.
  std::array<eng::Ref<eng::Image>, kPages> tabs;

 private:
  void ShowPage(Page page);
  void FollowBarTexts();
  void LogShown(bool show);

  static inline eng::Ref<UIKnapsack> instance_;
  eng::Subscription barInfo_;
  bool started_ = false;
  bool logged_ = false;  // the last state written to the log: shown
};

}  // namespace wf
