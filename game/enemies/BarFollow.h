#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace eng {
class Image;
class RectTransform;
}  // namespace eng

namespace wf {

// The small health bar that floats over an enemy on the HUD. The enemy owns it: the bar is
// made from its template under the HUD's "BarManager" when the enemy is created, parked out of
// sight until the enemy is shown, kept over the enemy's `target` point every frame while that
// point is on the screen, filled down with every hit and destroyed with the enemy.
class BarFollow : public eng::Component {
 public:
  static constexpr const char* kTemplate = "Prefabs/Enemy/enemyBar";
  static constexpr const char* kHolderName = "BarManager";
  static constexpr const char* kFillChild = "enemyBar";
  static constexpr float kFillSeconds = 0.1f;
  // Where a fresh bar waits, off the HUD, until its enemy's first frame.
  static constexpr eng::Vec3 kParkedPosition{1000, 1000, 0};

  void Awake() override;
  void Update() override;
  void OnDestroy() override;

  // Tweens the fill to hp / startHp.
  void SetBarValue(float hp, float startHp);
  // Lets go of everything and destroys the bar.
  void DestroyThis();

  eng::GameObject* bar() const { return bar_.get(); }

  float xOffset = 0;    // set on the template; not used
  float yOffset = 170;  // not used
  eng::Ref<eng::RectTransform> recTransform;
  eng::ObjectRef target;  // set on the template: the enemy's child the bar floats over
  std::string barPrefab;
  eng::Ref<eng::Image> mBar;

 private:
  eng::ObjectRef bar_;
};

}  // namespace wf
