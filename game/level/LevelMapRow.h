#pragma once

namespace wf {

class GameManager;

// The level's row of the map document as the level starts from it: the row gives the timer its
// time and the level its map and music, switches the level on (or, while the level runs the
// course, leaves it off and shows the course) and shows the fight HUD. Every row is visited; a
// later row of the same level overrides an earlier one.
class LevelMapRow {
 public:
  // Applies the level's rows to the controller and logs `level.start`; false when the map
  // document has no row for the level.
  static bool Apply(GameManager& level);
};

}  // namespace wf
