/*
 * Turns grades into their letters and stored numbers into grades.
 */
#include "game/ui/ScoreGrade.h"

namespace wf {

std::string_view GradeName(ScoreGrade grade) {
  switch (grade) {
    case ScoreGrade::S:
      return "S";
    case ScoreGrade::A:
      return "A";
    case ScoreGrade::B:
      return "B";
    case ScoreGrade::C:
      return "C";
    case ScoreGrade::D:
      return "D";
  }
  // Reached when a number outside the enum was cast to a grade; GradeOf keeps such numbers out.
  return "D";
}

std::optional<ScoreGrade> GradeOf(int value) {
  // The range test relies on S being the lowest and D the highest value: -1 and 5 give none.
  if (value < static_cast<int>(ScoreGrade::S) || value > static_cast<int>(ScoreGrade::D)) {
    return std::nullopt;
  }
  return static_cast<ScoreGrade>(value);
}

}  // namespace wf
