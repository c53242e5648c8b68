#pragma once

#include <memory>

#include "engine/core/Ref.h"

namespace eng {
class Text;
}

namespace wf {

struct HeroInfo;

// The level's coin purse: the live coin count, shown on the fight HUD and on the knapsack
// screen. It takes the coins of the hero's stats record when the level starts and writes the
// count back through the hero-info keeper.
class LevelPurse {
 public:
  // Takes the stats record from the hero-info keeper (when there is one) and its coins.
  void Load();
  void Add(int value);
  // Callers check myMoney >= value first. Both saturate at the ends of the int range.
  void Cost(int value);
  // Writes the coins, once they were loaded in this level: before that (a start-up stopped by
  // a fault) the player's saved coins stay as they are.
  void Save() const;

  int myMoney = 0;
  int getMoney = 0;  // coins gained in this level
  std::shared_ptr<HeroInfo> heroInfo;
  eng::Ref<eng::Text> myMoney_text;     // the fight HUD's label
  eng::Ref<eng::Text> myMoney_UI_text;  // the knapsack's label, which repeats the HUD's

 private:
  void Show();

  bool loaded_ = false;
};

}  // namespace wf
