#pragma once

#include <optional>
#include <string>

#include "app/AutoplayPointer.h"

namespace app {

// The autoplay bot's visit to the knapsack at the start of a level, made as a player makes it:
// the bag button, the tabs, the entries' buttons and a potion dragged out, each a tap or a
// drag of its finger on what the screen shows, read off the screen's own texts (the purse,
// the prices, "Buy" or "Owned", "Load" or "Unload", the points).
//   - Shop: the cheapest skill not owned yet, when the purse pays for it (the notice of the
//     purchase closed after it), as long as one does.
//   - Skills: every bought skill not on its button is loaded.
//   - Attributes: the coins left buy points, each where it adds the most for its price: a
//     point of attack adds 1/atk to every blow, of HP 1/hp to what the hero survives, of
//     defence 1/(100 - def) off every hit. Once the best point adds under 2 %, the coins are
//     saved for the next skill instead (points again when all are owned). OK keeps them.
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

 private:
  enum class Step { Open, Shop, SkillsTab, Load, AttrTab, Points, PackTab, Potions, Close, Done };

  bool Tap(AutoplayPointer& finger, const std::string& path, const std::string& what);
  Step Shop(AutoplayPointer& finger);
  Step Load(AutoplayPointer& finger);
  Step Points(AutoplayPointer& finger);
  Step Potions(AutoplayPointer& finger);

  Step step_ = Step::Done;
  int opens_ = 0;       // the bag opened this visit; each drag closes it
  int points_ = 0;      // points bought this visit, pending until OK
  int waitFrames_ = 0;  // frames the current step has waited for its control
  int gestures_ = 0;    // taps and drags made this visit
  int nextSkill_ = 0;   // the price of the cheapest skill not owned; 0: all are
};

}  // namespace app
