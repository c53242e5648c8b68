/*
 * Fetches instances from the scene's pool and switches them on; the short SpawnOne passes zero
 * vectors to the full one.
 */
#include "game/level/SpawnManager.h"

#include "engine/pool/ObjectPool.h"

namespace wf {

SpawnManager* SpawnManager::Instance() {
  return _Instance.get();
}

void SpawnManager::Awake() {
  InitInstance();
}

void SpawnManager::InitInstance() {
  _Instance = this;
}

eng::GameObject& SpawnManager::SpawnOne(const std::string& templatePath, eng::Vec3 position,
                                        eng::Vec3 rotation) {
  eng::GameObject& instance = myPool->Spawn(templatePath, position, rotation);
  // Makes the instance active whatever state the pool hands it out in.
  instance.SetActive(true);
  return instance;
}

eng::GameObject& SpawnManager::SpawnOne(const std::string& templatePath) {
  return SpawnOne(templatePath, {}, {});
}

}  // namespace wf
