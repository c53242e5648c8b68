#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Multicast.h"
#include "engine/core/Ref.h"
#include "game/enemies/ACTEnemyData.h"
#include "game/level/CharacterManager.h"
#include "game/level/LevelEnemies.h"

namespace wf {

// The play scene's enemy spawner. When the level is set up it places every enemy of the
// level's rows at its own spot, hidden, under its own object; from then on, once a second, it
// shows the enemies the camera has come to see. There are no waves: the order of the fight
// follows from where the enemies stand along the strip. It also makes the enemies an anxious
// boss calls in, at the edges of the view, and tells who listens how many enemies are left
// after each removal. The level is cleared when none of its own enemies is left.
class EnemyManager : public eng::Component, public LevelEnemies {
 public:
  using DataList = std::vector<std::shared_ptr<ACTEnemyData>>;

  static constexpr const char* kDocument = "EnemyList";
  static constexpr const char* kTemplateFolder = "Prefabs/Enemy/";
  static constexpr const char* kHelperName = "EnemyHelper";
  static constexpr float kCheckSeconds = 1;

  static EnemyManager* Instance() { return _Instance.get(); }

  EnemyManager();

  // Becomes the instance and looks up the templates of enemyNames.
  void Awake() override;
  // Starts the once-a-second check that shows enemies in view.
  void Start() override;

  // Reads the current level's rows and places every enemy, hidden.
  void InitEnemy() override;
  // True when no enemy of the level is left, placed or to be placed.
  bool EnemyAllDead() override;
  // One summoned enemy at an edge of the view, unless more than maxCount summoned ones stand.
  void SpawnEnemyOnBoss(int maxCount);
  // A dying enemy leaves the list; the listeners hear how many are left.
  void Remove(eng::GameObject& enemy);

  eng::Subscription AddRemoveEnemyHandle(ChangeEnemy handler) override {
    return RemoveEnemyHandle.Subscribe(std::move(handler));
  }
  eng::Subscription AddAddEnemyHandle(ChangeEnemy handler) {
    return AddEnemyHandle.Subscribe(std::move(handler));
  }

  std::vector<std::string> enemyPrefabs;  // set on the scene object; not used
  std::vector<std::string> enemyNames;    // the enemy templates, by name under kTemplateFolder
  std::map<std::string, std::string> enemyPrefabList;  // name -> template path
  DataList mSpawnDataList;    // rows still to be placed; empty once the level is set up
  DataList curSpawnDataList;  // rows the summons are drawn from
  eng::Transform* mEnemyParent = nullptr;  // this object's own transform
  // The enemies the remove event counts: from the first check on, the registry's own list.
  std::shared_ptr<CharacterManager::ObjectList> enemysList =
      std::make_shared<CharacterManager::ObjectList>();
  eng::ObjectRef target;  // not used
  int count = 0;          // not used
  bool canShowEnemy = false;
  eng::Multicast<int> AddEnemyHandle;  // never raised
  eng::Multicast<int> RemoveEnemyHandle;
  eng::ObjectRef EnemyHelper;

 private:
  void SpawnEnemy();
  void CheckEenemy();
  DataList GetSpawnDataList() const;
  const std::string& GetEnemy(const std::string& enemyName) const;
  // A copy of the row's kind, entered in the registry with the row as its record.
  eng::GameObject& CreateEnemy(const std::shared_ptr<ACTEnemyData>& row, eng::Vec3 position,
                               eng::Transform& parent);

  static inline eng::Ref<EnemyManager> _Instance;
};

}  // namespace wf
