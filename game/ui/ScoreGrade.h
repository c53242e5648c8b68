#pragma once

#include <optional>
#include <string_view>

namespace wf {

// A won level's grade; a lower value is a better grade. Grading never gives D: it is what an
// unplayed level stores, so the first graded win replaces it.
enum class ScoreGrade { S = 0, A = 1, B = 2, C = 3, D = 4 };

// "S", "A", "B", "C" or "D".
std::string_view GradeName(ScoreGrade grade);
// The grade a stored value stands for: 0 .. 4; none for any other value.
std::optional<ScoreGrade> GradeOf(int value);

}  // namespace wf
