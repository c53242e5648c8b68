#include "game/common/BgmManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"

namespace wf {

void BgmManager::Awake() {
  instance_ = this;
  if (!eng::GameObject::Find(kSurvivorName)) {
    // Only a root object can be kept through scene loads.
    transform().SetParent(nullptr);
    eng::World::Instance().DontDestroyOnLoad(gameObject());
  }
}

}  // namespace wf
