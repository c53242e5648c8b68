#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/SeamRef.h"
#include "engine/core/Subscription.h"
#include "game/level/LevelEnemies.h"

namespace eng {
class Text;
}

namespace wf {

// The enemy counter of the fight HUD: how many enemies the level has left. It starts with
// every enemy placed for the level (shown or still hidden) and then shows the count the enemy
// manager reports after each removal, summoned enemies included.
class UIEnemyCount : public eng::Component {
 public:
  static constexpr const char* kCountChild = "enemyCount";
  static constexpr const char* kTemplate = "Prefabs/UI/UIEnemyCount";

  static UIEnemyCount* Instance() { return Instance_.get(); }

  void Awake() override;
  // Hears the enemy manager's removals.
  void OnEnable() override;
  // Shows the enemies placed for the level.
  void Start() override;

  void AddEnemy(int count);
  void RemoveEnemy(int count);

  eng::Ref<eng::Text> enemyCountText;

 private:
  void Subscribe();
  void Show(int count);

  eng::SeamRef<LevelEnemies> enemyManager_;
  eng::Subscription removals_;
  static inline eng::Ref<UIEnemyCount> Instance_;
};

}  // namespace wf
