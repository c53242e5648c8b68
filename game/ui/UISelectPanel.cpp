/*
 * Builds the level list, pairs it with the buttons by position and remembers the chosen button
 * until the challenge button starts its level. Initalize runs its steps in a needed order: rows
 * and buttons are gathered before Bind pairs them, and the selection comes last because it relies
 * on those pairs. Select writes currentLevel, and the challenge click reads it. The click
 * listeners live from OnEnable to OnDisable.
 */
#include "game/ui/UISelectPanel.h"

#include <algorithm>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "game/common/GameSetting.h"
#include "game/data/XmlManager.h"
#include "game/host/MessageToJava.h"
#include "game/ui/UILevel.h"
#include "game/ui/UIStage.h"

namespace wf {
namespace {

// A named object with static lifetime, so At can return a reference to it; a temporary would
// dangle.
const std::string kNoSprite;

const std::string& At(const std::vector<std::string>& list, int index) {
  // A negative index is refused before the cast to size_t, which would turn -1 into a huge number.
  if (index < 0 || index >= static_cast<int>(list.size())) return kNoSprite;
  return list[static_cast<size_t>(index)];
}

}  // namespace

void UISelectPanel::Awake() {
  Initalize();
}

void UISelectPanel::Initalize() {
  ReadLevels();
  CollectButtons();
  SetHeadIcons();
  Bind();
  SelectInitial();
}

void UISelectPanel::ReadLevels() {
  levelDataList.clear();
  // A game update may ship more levels than the player's saved list knows.
  XmlManager::AddMissingRows(kDocument, kRows, "id");
  for (const pugi::xml_node& row : XmlManager::GetXml(kDocument, kRows, false)) {
    levelDataList.push_back(LevelData::FromRow(row));
  }
}

// The order here decides which row a button gets. If the first stage has 5 live buttons, the
// second stage's first button has index 5 and gets the sixth row; a missing button moves all later
// ones down by one.
void UISelectPanel::CollectButtons() {
  myLevelList.clear();
  for (const eng::Ref<UIStage>& stage : myStages) {
    if (!stage) continue;
    for (const eng::Ref<UILevel>& level : stage->levels) {
      if (level) myLevelList.push_back(level);
    }
  }
}

void UISelectPanel::SetHeadIcons() {
  for (size_t i = 0; i < myStages.size(); ++i) {
    if (myStages[i]) myStages[i]->SetHeadIcon(getHeadSprite(static_cast<int>(i)));
  }
}

void UISelectPanel::Bind() {
  // With 10 buttons and 8 rows, buttons 0 to 7 get data and buttons 8 and 9 are bound to nothing.
  for (size_t i = 0; i < myLevelList.size(); ++i) {
    if (i < levelDataList.size()) {
      myLevelList[i]->DataBind(levelDataList[i]);
    } else {
      myLevelList[i]->BindNothing();
    }
  }
  if (levelDataList.size() != myLevelList.size()) {
    eng::log::Error("the level select has " + std::to_string(myLevelList.size()) + " buttons for " +
                    std::to_string(levelDataList.size()) +
                    " levels: the buttons without a level show as locked, the levels without a "
                    "button are left out");
  }
}

// The last playable level that the next one does not follow as playable: with every level
// unlocked in order, the newest one. Only bound buttons count, the last of them as the last.
void UISelectPanel::SelectInitial() {
  const size_t bound = std::min(levelDataList.size(), myLevelList.size());
  for (size_t i = 0; i < bound; ++i) {
    const bool last = i + 1 == bound;
    // Testing `last` first keeps i + 1 inside the bound rows. Playable flags 1, 1, 0 select index
    // 1; flags 1, 0, 1 match at 0 and again at 2, and the later Select wins. With no playable
    // level, nothing is selected.
    if (levelDataList[i].UnLock && (last || !levelDataList[i + 1].UnLock)) {
      Select(myLevelList[i].get());
    }
  }
}

void UISelectPanel::OnEnable() {
  if (btn_challenge) {
    challengeListener_ =
        btn_challenge->onClick.AddListener(*this, [this] { OnClick_Chanllenge(); });
  }
  if (btn_more) moreListener_ = btn_more->onClick.AddListener(*this, [this] { OnClick_More(); });
}

void UISelectPanel::OnDisable() {
  if (btn_challenge) btn_challenge->onClick.RemoveListener(challengeListener_);
  if (btn_more) btn_more->onClick.RemoveListener(moreListener_);
}

void UISelectPanel::Start() {
  if (!bgmSource) return;
  bgmSource->setClip(eng::AudioClip::Load(kMusic));
  bgmSource->setLoop(true);
  bgmSource->Stop();
  if (GameSetting::isMusic) bgmSource->Play();
}

void UISelectPanel::Select(UILevel* level) {
  currentLevel = level;
  for (const eng::Ref<UILevel>& button : myLevelList) {
    // The other buttons go off even when `level` is null, which leaves no button selected.
    if (button && button.get() != level) button->SelectOff();
  }
  if (!level) return;
  level->SelectOn();
  eng::log::Event("select", {{"level", std::to_string(level->levelData.ID)}});
}

void UISelectPanel::OnClick_Chanllenge() {
  UILevel* level = currentLevel.get();
  if (!level || !level->bound() || challenged_) return;
  challenged_ = true;
  // Set before the scene change is requested, so the id is in place however soon loading begins.
  GameSetting::curLevelId = level->levelData.ID;
  if (btn_challenge) btn_challenge->setInteractable(false);
  GameSetting::LoadSceneOnLoading(GameSetting::level_play);
  MessageToJava::StartButtonToJava();
}

void UISelectPanel::OnClick_More() {
  MessageToJava::MoreGame2ToJava();
}

const std::string& UISelectPanel::getHeadSprite(int index) const {
  return At(headSprites, index);
}

const std::string& UISelectPanel::getScoreSprite(int score) const {
  return At(scoreSprites, score);
}

}  // namespace wf
