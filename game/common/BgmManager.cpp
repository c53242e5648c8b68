#include "game/common/BgmManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"

namespace wf {

namespace {

// Another keeper that already survives scene loads (a root object of that name).
bool OtherSurvivorExists(const eng::GameObject& self) {
  for (eng::GameObject* root : eng::World::Instance().Roots()) {
    if (root != &self && root->name() == BgmManager::kSurvivorName) return true;
  }
  return false;
}

}  // namespace

void BgmManager::Awake() {
  instance_ = this;
  // The search skips the keeper itself, so the first keeper survives and exactly one does.
  if (!OtherSurvivorExists(gameObject())) {
    // Only a root object can be kept through scene loads.
    transform().SetParent(nullptr);
    eng::World::Instance().DontDestroyOnLoad(gameObject());
  }
}

}  // namespace wf
