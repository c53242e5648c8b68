#pragma once

#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "game/ui/LevelData.h"
#include "game/ui/MySingleLeton.h"

namespace eng {
class AudioSource;
class Button;
}  // namespace eng

namespace wf {

class UILevel;
class UIStage;

// The level select (scene 1): the level list bound to the stages' buttons, the selection, and
// the challenge button that starts the selected level through the loading scene (once).
//
// At creation it brings the player's level list up to date (rows of the built-in list that the
// saved copy lacks are added, every existing row kept as it is), binds as many buttons as there
// are both buttons and rows (a button without a row shows as locked) and selects the last
// playable level that is followed by a locked one.
class UISelectPanel : public MySingleLeton<UISelectPanel> {
 public:
  static constexpr const char* kDocument = "levelLock";
  static constexpr const char* kRows = "/Infos/Info";
  static constexpr const char* kMusic = "Audio/Menu";

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  // The menu music, when music is on.
  void Start() override;

  // Makes `level` the current one: its pulse restarts, every other button stops pulsing.
  void Select(UILevel* level);
  // Plays the current level through the loading scene; nothing without a current level, and
  // nothing a second time.
  void OnClick_Chanllenge();
  void OnClick_More();
  const std::string& getHeadSprite(int index) const;
  // Nothing in the game asks for it; kept with the grade sprites it indexes.
  const std::string& getScoreSprite(int score) const;

  std::vector<std::string> scoreSprites;
  std::vector<std::string> headSprites;
  std::vector<eng::Ref<UIStage>> myStages;
  eng::Ref<eng::Button> btn_challenge;
  eng::Ref<eng::Button> btn_more;
  eng::Ref<eng::AudioSource> bgmSource;
  std::vector<LevelData> levelDataList;
  std::vector<eng::Ref<UILevel>> myLevelList;
  eng::Ref<UILevel> currentLevel;

 private:
  void Initalize();
  void ReadLevels();
  void CollectButtons();
  void SetHeadIcons();
  void Bind();
  void SelectInitial();

  bool challenged_ = false;
  int challengeListener_ = 0;
  int moreListener_ = 0;
};

}  // namespace wf
