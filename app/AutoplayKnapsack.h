#pragma once

#include <optional>
#include <string>
#include <vector>

#include "app/AutoplayPointer.h"

namespace app {

// The autoplay bot's visit to the knapsack at the start of a level and again in the fight
// (its coins picked up, a potion picked up), made as a player makes it: the bag button, the
// tabs, the entries' buttons and a potion dragged out, each a tap or a drag of its finger on
// what the screen shows, read off the screen's own texts (the purse, the prices, "Buy" or
// "Owned", "Load" or "Unload", the points).
//   - Attributes: the coins buy points, each where it adds the most for its price: a point of
//     attack adds 1/atk to every blow, of HP 1/hp to what the hero survives, of defence
//     1/(100 - def) off every hit, of MP a tenth of 1/mp (only skills spend it, and it does
//     not come back in a level). A cheaper point that adds less is not bought: the coins wait
//     for the better one. OK keeps them.
//   - Shop: the cheapest skill not owned yet, once no point adds 2 % any more (attack 50), when
//     the purse pays for it (the notice of the purchase closed after it); until then the
//     coins go on points, and after it they are saved for the next skill (points again when
//     all are owned).
//   - Skills: every bought skill not on its button is loaded.
//   - Pack: a potion stack is dragged onto a quick slot that holds the same potion or is
//     empty, health potions first and one slot kept for spirit (MP) potions; the drag closes
//     the knapsack, which opens again for the next.
//   - then the close button.
class AutoplayKnapsack {
 public:
  // Starts a visit.
  void Begin();
  // Whether the visit is under way; while it is, the bot does nothing else.
  bool Visiting() const { return step_ != Step::Done; }
  // The next press of the visit; called once a frame.
  void Frame(AutoplayPointer& finger);
  // The price of what the last visit would have bought next (a point or the skill saved
  // for); 0 before the first visit. A purse that reaches it is worth another visit.
  int NextPrice() const { return nextPrice_; }
  // Whether the last visit gave up: a control never showed, or its presses changed nothing.
  bool GaveUp() const { return gaveUp_; }
  // Whether a potion in the pack would go onto a quick slot (one picked up in the fight).
  static bool PotionToSlot();

 private:
  enum class Step {
    Open,
    ShopTab,
    Shop,
    SkillsTab,
    Load,
    AttrTab,
    Points,
    PackTab,
    Potions,
    Close,
    Done
  };

  struct Point {
    const char* key;  // the attribute row: "atk", "hp", "def", "mp"
    float gain;       // what one more point adds, as a part of what the hero has
    int price;
  };

  struct PotionMove {
    int from;    // the pack slot
    int to;      // the quick slot, 0 ..
    int potion;  // what it holds
    int count;
    int slotId;  // the quick slot's id
  };

  static std::optional<PotionMove> NextPotion();
  bool Tap(AutoplayPointer& finger, const std::string& path, const std::string& what);
  std::vector<Point> PointGains() const;
  static float MostGain(const std::vector<Point>& gains);
  const Point* BestPoint(const std::vector<Point>& gains, int coins, int* wanted) const;
  Step Shop(AutoplayPointer& finger);
  Step Load(AutoplayPointer& finger);
  Step Points(AutoplayPointer& finger);
  Step Potions(AutoplayPointer& finger);

  Step step_ = Step::Done;
  int opens_ = 0;           // the bag opened this visit; each drag closes it
  int points_ = 0;          // points bought this visit, pending until OK
  int waitFrames_ = 0;      // frames the current step has waited for its control
  int gestures_ = 0;        // taps and drags made this visit
  int nextSkill_ = 0;       // the price of the cheapest skill not owned; 0: all are
  int nextPrice_ = 0;       // what the last visit would have bought next, its price
  bool ownsSkill_ = false;  // a skill is owned: MP is worth something
  bool gaveUp_ = false;
};

}  // namespace app
