#pragma once

#include <cstdint>

#include "game/ui/ScoreInfo.h"

namespace wf {

// How a won level is graded: three tests (the best combo reaches the level's target, enough
// of the time is left, enough of the health is left), and the grade by how many failed: none
// S, one A, two B, three C. Which tests failed does not matter.
class ScoreRule {
 public:
  // A new record with only the three results and the grade set; the input is left as it is.
  static ScoreInfo Account(const ScoreInfo& scoreInfo);

  // Whether `remain` is at least `percent` % of `start`, computed exactly in whole numbers
  // (45 of 90 at 50 % passes, 44 fails; 0 % always passes).
  static bool Keeps(std::int32_t remain, std::int32_t start, std::int32_t percent);
};

}  // namespace wf
