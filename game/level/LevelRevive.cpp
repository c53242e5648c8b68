#include "game/level/LevelRevive.h"

#include "game/common/GameSetting.h"
#include "game/common/PlayHud.h"
#include "game/level/GameManager.h"

namespace wf {

// Once the level has ended a death changes nothing and a revive request is ignored.
void LevelRevive::OnHeroDie() {
  if (level_.Ended()) return;
  if (level_.isVedio) {
    level_.OnGameLose();
    level_.PlayGameUI(true);
  } else {
    PlayHud::Show(level_.showVedioWindow, true);
    level_.SetGame(false);
  }
  level_.SetJoystick(false);
  level_.Save("SaveMyMoneyToXml", [this] { level_.SaveMyMoneyToXml(); });
  level_.SaveKnapsack();
}

void LevelRevive::OnReliveClick() {
  if (level_.Ended()) return;
  level_.hero.ResolveIfMissing();
  if (level_.hero) level_.hero->Relive();
  GameSetting::isGame = true;
  level_.PlayGameUI(false);
  PlayHud::Show(level_.showVedioWindow, false);
  level_.PlayBGM(level_._gameing, true);
  level_.isVedio = true;
}

}  // namespace wf
