/*
 * Chooses which template a drop uses and has the scene's SpawnManager make it. Awake checks the
 * bomb and coin templates up front, while potions come from the items list, whose index is checked
 * at each use. All the spawning methods end in Spawn, which throws a Fault when the scene has no
 * spawner.
 */
#include "game/items/ItemManager.h"

#include "engine/core/Fault.h"
#include "engine/core/Prefabs.h"
#include "engine/core/Random.h"
#include "game/items/Casks.h"
#include "game/items/Coin.h"
#include "game/level/SpawnManager.h"

namespace wf {
namespace {

std::string RequireTemplate(const char* path) {
  if (!eng::Prefabs::Exists(path)) {
    throw eng::Fault(std::string("the item template '") + path + "' does not exist");
  }
  return path;
}

}  // namespace

std::vector<std::string> ItemManager::PotionTemplates() {
  std::vector<std::string> paths;
  for (int id : kPotionIds) paths.push_back(PotionTemplate(id));
  return paths;
}

void ItemManager::Awake() {
  Instance_ = this;
  bomb = RequireTemplate(kBombTemplate);
  coin = RequireTemplate(kCoinTemplate);
}

eng::GameObject& ItemManager::SpawnRandomItem(eng::Vec3 pos, bool spawnBomb) {
  // Range gives 0 or 1 here, and 0 means the bomb. Without spawnBomb the first draw is skipped.
  if (spawnBomb && eng::Random::Range(0, 2) == 0) return Spawn(bomb, pos);
  return Spawn(Potion(eng::Random::Range(0, static_cast<int>(items.size()))), pos);
}

eng::GameObject& ItemManager::SpwanItem(eng::Vec3 pos, int i) {
  return Spawn(Potion(i), pos);
}

eng::GameObject& ItemManager::SpawnCoin(eng::Vec3 pos, int addValue) {
  eng::GameObject& copy = Spawn(coin, pos);
  // The value is written on every spawn, so a coin never keeps an earlier one's worth.
  copy.RequireComponent<Coin>().addValue = addValue;
  return copy;
}

void ItemManager::AddCasksList(Casks& cask) {
  casksList.emplace_back(&cask);
}

eng::GameObject& ItemManager::Spawn(const std::string& templatePath, eng::Vec3 pos) {
  SpawnManager* spawner = SpawnManager::Instance();
  if (!spawner) throw eng::Fault("no spawner in the scene for the item '" + templatePath + "'");
  return spawner->SpawnOne(templatePath, pos, {});
}

const std::string& ItemManager::Potion(int i) const {
  // With an empty items list every index fails here, so a potion drop needs the scene to have
  // filled it.
  if (i < 0 || i >= static_cast<int>(items.size())) {
    throw eng::Fault("no potion template at " + std::to_string(i) + " of the " +
                     std::to_string(items.size()) + " the item manager has");
  }
  return items[static_cast<size_t>(i)];
}

}  // namespace wf
