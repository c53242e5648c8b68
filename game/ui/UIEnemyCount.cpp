#include "game/ui/UIEnemyCount.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Text.h"

namespace wf {

void UIEnemyCount::Awake() {
  Instance_ = this;
  if (eng::Transform* count = transform().Find(kCountChild)) {
    enemyCountText = count->gameObject().GetComponent<eng::Text>();
  }
}

void UIEnemyCount::OnEnable() {
  Subscribe();
}

// Once; the subscription ends with the counter.
void UIEnemyCount::Subscribe() {
  if (removals_.active()) return;
  enemyManager_.ResolveIfMissing();
  if (!enemyManager_) return;
  removals_ = enemyManager_->AddRemoveEnemyHandle([this](int count) { RemoveEnemy(count); });
}

void UIEnemyCount::Start() {
  Subscribe();  // the enemy manager may have joined the scene after this counter was enabled
  if (!enemyManager_) return;
  AddEnemy(static_cast<int>(enemyManager_.component()->transform().childCount()));
}

void UIEnemyCount::AddEnemy(int count) {
  Show(count);
}

void UIEnemyCount::RemoveEnemy(int count) {
  Show(count);
}

void UIEnemyCount::Show(int count) {
  if (enemyCountText) enemyCountText->setText(std::to_string(count));
}

}  // namespace wf
