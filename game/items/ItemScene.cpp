#include "game/items/ItemScene.h"

#include "engine/core/GameObject.h"
#include "engine/core/Prefabs.h"
#include "game/common/PlayParts.h"
#include "game/items/ItemManager.h"

namespace wf {
namespace {

const bool registered =
    PlayParts::Register(PlayPart::Items, "item manager", [] { ItemScene::Build(); });

}  // namespace

eng::GameObject& ItemScene::Build() {
  // The potions are set before the manager's creation work runs.
  return eng::Prefabs::Build("ItemManager", [](eng::GameObject& root) {
    root.AddComponent<ItemManager>().items = ItemManager::PotionTemplates();
  });
}

}  // namespace wf
