#include "game/items/ItemScene.h"

#include "engine/core/GameObject.h"
#include "engine/core/Prefabs.h"
#include "game/items/ItemManager.h"

namespace wf {

eng::GameObject& ItemScene::Build() {
  // The potions are set before the manager's creation work runs.
  return eng::Prefabs::Build("ItemManager", [](eng::GameObject& root) {
    root.AddComponent<ItemManager>().items = ItemManager::PotionTemplates();
  });
}

}  // namespace wf
