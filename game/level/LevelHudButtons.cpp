/*
 * Turns presses of the HUD's buttons into changes of the level, reached by name through the
 * controller. Pausing or opening the knapsack stops game time and the joystick, and the matching
 * close puts both back, so the handlers work in pairs. The ways out of the level ask for the next
 * scene and then write coins and stats through SaveProgress. Closing the knapsack also runs
 * EndCourse while the course is on.
 */
#include "game/level/LevelHudButtons.h"

#include "engine/core/Guard.h"
#include "engine/core/Log.h"
#include "engine/core/Scenes.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "game/common/GameSetting.h"
#include "game/common/MyConfig.h"
#include "game/host/MessageToJava.h"
#include "game/level/GameManager.h"
#include "game/level/LevelSaves.h"

namespace wf {

// The strings are the lookup keys, so their odd spelling must stay as callers send it. Restart and
// menu each answer to two names. The lambdas hold this, so the object must live as long as the
// controller can call them.
void LevelHudButtons::RegisterMethods() {
  level_.RegisterMethod("OnPauseClick", [this] { OnPauseClick(); });
  level_.RegisterMethod("OnPauseCloseClick", [this] { OnPauseCloseClick(); });
  level_.RegisterMethod("OnPasueRestartClick", [this] { OnPasueRestartClick(); });
  level_.RegisterMethod("OnClick_Restart", [this] { OnPasueRestartClick(); });
  level_.RegisterMethod("OnPauseMenuClick", [this] { OnPauseMenuClick(); });
  level_.RegisterMethod("OnClick_Menu", [this] { OnPauseMenuClick(); });
  level_.RegisterMethod("OnGaemResultContinueClick", [this] { OnGaemResultContinueClick(); });
  level_.RegisterMethod("OnOpenKnapsackClick", [this] { OnOpenKnapsackClick(); });
  level_.RegisterMethod("OnCloseKnapsackClick", [this] { OnCloseKnapsackClick(); });
}

void LevelHudButtons::OnPauseClick() {
  eng::Time::setTimeScale(0);
  level_.SetJoystick(false);
  MessageToJava::PauseToJava();
}

void LevelHudButtons::OnPauseCloseClick() {
  eng::Time::setTimeScale(1);
  level_.SetJoystick(true);
  MessageToJava::ResumeToJava();
}

// A scene change takes effect after the frame, so the saves below complete first.
void LevelHudButtons::OnPasueRestartClick() {
  eng::Scenes::Load(GameSetting::level_play);
  // Restart can be pressed while the pause holds the scale at 0; without this line the reloaded
  // scene would start with time standing still.
  eng::Time::setTimeScale(1);
  SaveProgress();
  MessageToJava::RestartToJava();
}

void LevelHudButtons::OnPauseMenuClick() {
  eng::Scenes::Load(GameSetting::level_mainMenu);
  eng::Time::setTimeScale(1);
  SaveProgress();
}

void LevelHudButtons::OnGaemResultContinueClick() {
  GameSetting::LoadSceneOnLoading(GameSetting::level_select);
  SaveProgress();
}

void LevelHudButtons::OnOpenKnapsackClick() {
  eng::Time::setTimeScale(0);
  level_.SetJoystick(false);
  if (!level_.isCourse) MessageToJava::ShopToJava();
  level_.knapsack.ResolveIfMissing();
  if (level_.knapsack) level_.knapsack->SetShow(true);
}

void LevelHudButtons::OnCloseKnapsackClick() {
  eng::Time::setTimeScale(1);
  level_.SetJoystick(true);
  level_.knapsack.ResolveIfMissing();
  if (level_.knapsack) level_.knapsack->SetShow(false);
  // Copied before EndCourse clears isCourse, because the write at the end must still know that
  // this close ended the course.
  const bool courseEnds = level_.isCourse;
  if (courseEnds) EndCourse();
  MessageToJava::ResumeToJava();
  // Written last, and a failed write is logged and spoils nothing of this close: the course
  // then stays pending for the next visit.
  if (courseEnds && level_.configManager) {
    MyConfig& config = *level_.configManager;
    eng::Guarded(&config, "SetCourse", [&config] { config.SetCourse(false); });
  }
}

void LevelHudButtons::SaveProgress() {
  level_.SaveMyMoneyToXml();
  LevelSaves::SaveHeroInfo();
}

// Closing the knapsack ends the course and starts the level for real.
void LevelHudButtons::EndCourse() {
  GameSetting::isGame = true;
  if (level_.courseWindow) eng::World::Instance().Destroy(*level_.courseWindow);
  if (level_.courseBg) eng::World::Instance().Destroy(*level_.courseBg);
  // From here a later close no longer ends the course, and MainCamera::Update, which returns early
  // while this is set, starts to zoom.
  level_.isCourse = false;
  eng::log::Event("course.end");
}

}  // namespace wf
