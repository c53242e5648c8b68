#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "game/level/LevelBossPresenter.h"

namespace wf {

// Puts a challenge boss on stage at the start of the levels that have one (0, 3, 6 and 9): a
// copy of the boss that walks in, talks through the chat window and walks off before the fight.
// The copies are made when the level is built, hidden, and are never enemies of the level.
class BossChanllengeManager : public eng::Component, public LevelBossPresenter {
 public:
  static constexpr const char* kTemplateFolder = "Prefabs/Enemy/";
  static constexpr eng::Vec3 kStagePosition{2.7f, -1, 0};

  static BossChanllengeManager* Instance() { return _Instance.get(); }

  void Awake() override;

  // From the level controller's first start: makes the copies and shows the level's boss.
  void Init() override;
  // The slot of bosses shown in level `levelId`, or -1 when it has none.
  static int SlotOfLevel(int levelId);

  std::vector<std::string> bossNames;  // template names under kTemplateFolder, slots 0 to 3
  std::vector<eng::ObjectRef> bosses;
  bool BossShow = false;

 private:
  void LoadPrefabs();
  eng::Routine ShowBoss();

  static inline eng::Ref<BossChanllengeManager> _Instance;
};

}  // namespace wf
