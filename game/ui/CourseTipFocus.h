#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace wf {

// Which of the course's tip boxes the player sees. Lessons may be done in any order, so several
// boxes can be up at once; the player is shown one: the lowest lesson up whose screen is in
// front (a fight lesson while the knapsack is out of the way, a knapsack lesson while it is
// over the fight), and none while the pause panel is up. It shows and hides each box's view
// (its note and hand) and leaves the boxes themselves to the course, so a box waiting here is
// still up for the course.
class CourseTipFocus : public eng::Component {
 public:
  struct Tip {
    eng::ObjectRef box;   // the tip box the course shows, hides and destroys
    eng::ObjectRef view;  // its child with the note and the hand
    bool overKnapsack = false;
  };
  // In lesson order; a box with a view for each screen has two.
  std::vector<Tip> tips;

  void LateUpdate() override;

 private:
  static bool Up(const Tip& tip);
  bool KnapsackOverFight();
  bool Paused();

  eng::ObjectRef knapsack_;
  eng::ObjectRef canvas_;
  eng::ObjectRef pause_;
};

}  // namespace wf
