#pragma once

#include <array>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace eng {
class Image;
class TweenHolder;
}  // namespace eng

namespace wf {

// The boss's health bar at the top of the play screen: the boss's portrait, an immediate fill
// and a trailing one that catches up a moment later, so the gap shows the damage just taken.
// Its show animation slides it in when a level boss first appears.
class mBossBar : public eng::Component {
 public:
  static constexpr const char* kTemplate = "Prefabs/UI/BossBar";
  static constexpr const char* kIconChild = "icon";
  static constexpr const char* kTrailChild = "hp";
  static constexpr const char* kRealChild = "hp_real";
  static constexpr const char* kFireChild = "fire";
  static constexpr float kTrailDelay = 0.3f;
  static constexpr float kTrailSeconds = 0.3f;

  static mBossBar* Instance() { return _Instance.get(); }

  // Becomes the instance, finds its parts and its show animation, hides the flame.
  void Awake() override;

  // The portrait of the boss `enemyId` (2002, 2003, 2004; anything else the first) and the
  // bar's show animation.
  void ShowBar(int enemyId);
  void SetValue(int hp, float startHp);
  // Shows the flame; nothing calls it yet.
  void IsAngly();
  // The portrait slot of a boss id.
  static int PortraitSlot(int enemyId);

  eng::Ref<eng::Image> _icon;
  eng::Ref<eng::Image> hp;
  eng::Ref<eng::Image> hp_real;
  eng::ObjectRef fireGameObject;
  std::array<std::string, 4> bossSprite{"Sprites/UI/portrait_2001", "Sprites/UI/portrait_2002",
                                        "Sprites/UI/portrait_2003", "Sprites/UI/portrait_2004"};
  eng::Ref<eng::TweenHolder> tweenBoss;
  float lastHP = 0;  // not used

 private:
  eng::Image* ChildImage(const char* name) const;

  static inline eng::Ref<mBossBar> _Instance;
};

}  // namespace wf
