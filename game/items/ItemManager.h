#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace wf {

class Casks;

// Makes the level's drops (bombs and potions from broken casks, coins from dead enemies)
// through the level's pooled spawner, and keeps the list of casks that the hero's blows look
// at. The scene gives it the potion templates.
class ItemManager : public eng::Component {
 public:
  static constexpr const char* kBombTemplate = "Prefabs/Scenes/Map/bomb";
  static constexpr const char* kCoinTemplate = "Prefabs/Scenes/Map/coin";
  // The potions a cask can hold (ids of "DrugInfo"), each with its pickup template.
  static constexpr std::array<int, 6> kPotionIds{3001, 3002, 3003, 3004, 3005, 3006};
  static std::string PotionTemplate(int id) {
    return "Prefabs/Scenes/Map/drug_" + std::to_string(id);
  }
  // The pickup templates of every potion above, for the scene to give the manager.
  static std::vector<std::string> PotionTemplates();

  static ItemManager* Instance() { return Instance_.get(); }

  // Becomes the instance and takes the bomb and coin templates; a missing one is a Fault.
  void Awake() override;

  // A broken cask's drop: with spawnBomb, the bomb half of the time and otherwise a potion,
  // each potion template alike; without it always a potion.
  eng::GameObject& SpawnRandomItem(eng::Vec3 pos, bool spawnBomb);
  // The potion template at index i.
  eng::GameObject& SpwanItem(eng::Vec3 pos, int i);
  // A coin worth addValue at pos (it moves into the ground band itself).
  eng::GameObject& SpawnCoin(eng::Vec3 pos, int addValue);

  void AddCasksList(Casks& cask);
  // Every cask that has started in the level; destroyed ones read as empty.
  const std::vector<eng::Ref<Casks>>& GetCasksList() const { return casksList; }

  std::vector<std::string> items;  // the potion pickup templates, set in the scene
  std::string bomb;
  std::string coin;
  std::vector<eng::Ref<Casks>> casksList;

 private:
  eng::GameObject& Spawn(const std::string& templatePath, eng::Vec3 pos);
  const std::string& Potion(int i) const;

  static inline eng::Ref<ItemManager> Instance_;
};

}  // namespace wf
