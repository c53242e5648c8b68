#pragma once

#include <string_view>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace wf {

// The names of the play scene's HUD objects that one folder builds and another wires or finds,
// declared once: each name, and where the level controller finds it (paths below the canvas).
class PlayHud {
 public:
  static constexpr const char* kCanvas = "Canvas";
  static constexpr const char* kUi = "UI";  // the HUD root
  static constexpr const char* kUiFullPath = "Canvas/UI";
  static constexpr const char* kFight = "fightGameObject";
  static constexpr const char* kFightPath = "UI/fightGameObject";
  static constexpr const char* kCountdown = "text_time";
  static constexpr const char* kCountdownPath = "UI/fightGameObject/text_time";
  static constexpr const char* kCoins = "myMoney_text";
  static constexpr const char* kCoinsPath = "UI/fightGameObject/myMoney_text";
  static constexpr const char* kArrowAhead = "goTips_right";
  static constexpr const char* kArrowAheadPath = "UI/fightGameObject/goTips_right";
  static constexpr const char* kArrowBehind = "goTips_left";
  static constexpr const char* kArrowBehindPath = "UI/fightGameObject/goTips_left";
  static constexpr const char* kCourseBg = "courseBg";
  static constexpr const char* kCourseBgPath = "UI/courseBg";
  static constexpr const char* kCourseWindow = "courseWindow";
  static constexpr const char* kCourseWindowPath = "UI/courseWindow";
  static constexpr const char* kPauseButton = "btn_pause";
  static constexpr const char* kPauseButtonPath = "UI/btn_pause";
  static constexpr const char* kPausePanel = "pausePanel";
  static constexpr const char* kPausePanelPath = "UI/pausePanel";
  // The revive window; its name is the one the host application calls back.
  static constexpr const char* kReviveWindow = "UIShowVedioWindow";
  static constexpr const char* kReviveWindowPath = "UI/UIShowVedioWindow";
  static constexpr const char* kKnapsack = "Knapsack";
  static constexpr const char* kKnapsackPath = "UI/Knapsack";
  // The knapsack's button, where picked-up potions fly.
  static constexpr const char* kShopButton = "btn_Shop";
  static constexpr const char* kShopButtonPath = "UI/btn_Shop";
  static constexpr const char* kShopButtonFullPath = "Canvas/UI/btn_Shop";
  static constexpr const char* kKnapsackCoins = "myMoney_UI_text";
  static constexpr const char* kKnapsackCoinsPath = "UI/Knapsack/panel/myMoney_UI_text";

  // The object at a path below the canvas ("UI/fightGameObject/text_time"), found while the HUD
  // is hidden too; nullptr when there is none.
  static eng::GameObject* Find(std::string_view pathBelowCanvas);
  // Like Find, but a missing object is a Fault naming the path.
  static eng::GameObject& Require(std::string_view pathBelowCanvas);
  // Shows or hides a HUD object while it exists.
  static void Show(const eng::ObjectRef& object, bool show) {
    if (object) object->SetActive(show);
  }
};

}  // namespace wf
