#pragma once

#include <array>
#include <optional>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "game/level/LevelResultScreen.h"
#include "game/ui/MySingleLeton.h"
#include "game/ui/ScoreInfo.h"

namespace eng {
class Image;
class Text;
}  // namespace eng

namespace wf {

class UIResultItem;

// The play scene's result screen. It reads the level's three targets when it is created and
// stays hidden until the level ends. A defeat shows the lose panel. A win measures the run (the
// best combo, the whole seconds left, the hero's health), grades it with ScoreRule, shows the
// grade and the three values, each beside its target and marked met or missed, stores the
// grade in the map document when it beats the stored one (with the difficulty it was won at,
// when not Normal), and credits the clear bonus with a
// count-up of the purse.
class UIGameReslut : public MySingleLeton<UIGameReslut>, public LevelResultScreen {
 public:
  static constexpr const char* kTemplate = "Prefabs/UI/UIGameReslut";
  // Coins for clearing a level, by grade S, A, B, C.
  static constexpr std::array<int, 4> kClearBonus{60, 40, 25, 15};
  // What AddCoin credits when asked for none.
  static constexpr int kDefaultCoins = 100;

  // Reads the level's targets.
  void Awake() override;
  // Hides the backdrop, the panels and the highlights.
  void Start() override;

  // Called by the level controller once the level has ended and its gameState is set.
  void OnRelut() override;
  std::optional<Grade> GetGrade() const override;

  // Credits coinCount coins (100 for 0 or less) and counts the shown purse up to the new
  // total. Coins are credited once per screen: a later call only replays the count-up.
  void AddCoin(int coinCount);
  // Ends a running count-up at its total.
  void SkipCoinCount();

  eng::ObjectRef myBg;
  eng::ObjectRef winPanel;
  eng::ObjectRef losePanel;
  eng::Ref<eng::Image> img_score;
  std::array<std::string, 5> scoreSprites;  // by ScoreGrade
  eng::Ref<eng::Text> text_plusCoin;        // the clear bonus, "+40"
  eng::Ref<UIResultItem> comboItem;
  eng::Ref<UIResultItem> timeItem;
  eng::Ref<UIResultItem> hpItem;
  ScoreInfo scoreInfo;         // the level's targets, then the run's values
  ScoreInfo accountScoreInfo;  // the grade of the run
  ScoreGrade orignalScore = ScoreGrade::D;
  bool isSkin = false;  // stops the coin count-up
  bool isLose = false;
  eng::Ref<eng::Text> text_coin;
  // "Easy" or "Hard" on each panel when the level was played so; empty on Normal.
  std::array<eng::Ref<eng::Text>, 2> text_difficulty;
  int curCount = 0;
  int allCount = 0;
  int startCount = 0;

 private:
  void ReadTargets();
  void HideCornerButtons();
  void ShowLose();
  void ShowWin();
  void MeasureRun();
  void ShowItems();
  void ShowItem(UIResultItem* item, int value, const std::string& target, bool passed);
  void SaveXML();
  void ShowDifficulty();
  void ShowCoins(int shown);
  eng::Routine CountUp(int coinCount);

  int levelId_ = 0;
  int writtenTime_ = 0;          // the level's time as the map document writes it
  std::string savedDifficulty_;  // the difficulty the stored grade was won at ("": Normal)
  bool graded_ = false;
  bool coinsCredited_ = false;
  eng::RoutineHandle countUp_;
};

}  // namespace wf
