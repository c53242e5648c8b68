#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/level/LevelCombo.h"

namespace eng {
class Text;
class TweenHolder;
}  // namespace eng

namespace wf {

// The combo counter of the fight HUD. It counts the hero's hits that follow each other within
// 3 s of game time (slow motion stretches the window), pops up with the count on every hit,
// shrinks away when the chain breaks, and remembers the longest chain of the level for the
// result screen and the level's saved combo.
//
// The object carries its pop (a TweenHolder whose forward play shows the counter and whose
// backward play hides it) and a child "count" with the number; it rests at scale 0.
class UICombo : public eng::Component, public LevelCombo {
 public:
  static constexpr float kChainSeconds = 3;
  static constexpr const char* kCountChild = "count";
  static constexpr const char* kTemplate = "Prefabs/UI/UICombo";

  static UICombo* Instance() { return Instance_.get(); }

  void Awake() override;
  // The chain's clock.
  void Update() override;

  void AddCombo() override;
  int GetCombo() const { return hitCount; }
  // When the running chain is the longest it is also kept as the longest.
  int GetMaxCombo() override;
  void SetMaxCombe(int val) { maxCombo = val; }
  void InitInstance() { Instance_ = this; }

  eng::Ref<eng::TweenHolder> hitTween;
  bool isHit = false;  // a chain is running
  float hitTimer = 0;  // seconds since the last hit
  int hitCount = 0;    // the running chain
  int maxCombo = 0;    // the longest finished chain of the level
  eng::Ref<eng::Text> _countText;

 private:
  void EndChain();
  void ShowCount();

  static inline eng::Ref<UICombo> Instance_;
};

}  // namespace wf
