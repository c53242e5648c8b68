/*
 * Binds a level button to its level data, sets its locked or playable look and runs the pulse that
 * marks the selection. A click passes the button to the select panel. The pulse is one reusable
 * tween, built once and then restarted or paused, so it must survive between selections.
 */
#include "game/ui/UILevel.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/TweenShortcuts.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/ui/UISelectPanel.h"

namespace wf {
namespace {

constexpr const char* kNoLevelName = "- - -";
constexpr int kNumberSize = 20;  // the level's number over its name

void Show(const eng::Ref<eng::Image>& image, bool show) {
  if (image) image->gameObject().SetActive(show);
}

}  // namespace

void UILevel::Awake() {
  if (!myButton) myButton = gameObject().GetComponent<eng::Button>();
  MakePulse();
}

void UILevel::MakePulse() {
  // Both Awake and SelectOn call this, so an existing tween is kept.
  if (selectTween) return;
  selectTween = eng::TweenShortcuts::Scale(transform(), kPulseScale, kPulseSeconds);
  // Yoyo spends one loop growing and the next shrinking, so a full beat takes 1 s. Without
  // SetAutoKill(false) the tween could not be counted on for a later Restart.
  selectTween->SetLoops(-1, eng::LoopType::Yoyo).SetAutoKill(false).SetUpdate(true).Pause();
}

void UILevel::OnEnable() {
  if (myButton) clickListener_ = myButton->onClick.AddListener(*this, [this] { OnClick(); });
}

void UILevel::OnDisable() {
  if (myButton) myButton->onClick.RemoveListener(clickListener_);
  clickListener_ = 0;
}

void UILevel::DataBind(const LevelData& data) {
  levelData = data;
  bound_ = true;
  ShowLocked(!data.UnLock);
  if (myName) {
    // Level 7 gives "<size=20><b>7</b></size>", a line break, then its name.
    myName->setText("<size=" + std::to_string(kNumberSize) + "><b>" + std::to_string(data.ID) +
                    "</b></size>\n" + data.Name);
  }
}

void UILevel::BindNothing() {
  levelData = LevelData{};
  bound_ = false;
  ShowLocked(true);
  if (myName) myName->setText(kNoLevelName);
}

void UILevel::ShowLocked(bool locked) {
  Show(myLock, locked);
  Show(myScore, !locked);
  // Without a button neither the tile nor the name colour is changed.
  if (!myButton) return;
  myButton->setInteractable(!locked);
  const std::string& tile = locked ? look.lockedTile : look.tile;
  eng::Image* picture = myButton->gameObject().GetComponent<eng::Image>();
  if (picture && !tile.empty()) picture->SetSpriteName(tile);
  if (myName) myName->SetColor(locked ? look.lockedName : look.name);
}

void UILevel::OnClick() {
  if (UISelectPanel* panel = UISelectPanel::Instance()) panel->Select(this);
}

void UILevel::SelectOn() {
  MakePulse();  // a panel that wakes first may select a button not yet awake
  selectTween->Restart();
}

void UILevel::SelectOff() {
  if (selectTween) selectTween->Pause();
  // Pausing can leave the scale part way, say at 1.06, so x and y are put back by hand; z keeps
  // its value.
  const eng::Vec3 scale = transform().localScale();
  transform().setLocalScale({1, 1, scale.z});
}

}  // namespace wf
