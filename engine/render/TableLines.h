#pragma once

#include <functional>
#include <string>

namespace eng {

// Calls `line` for each line of a text table among the resources ("Sprites/pivots" is
// "<root>/Sprites/pivots.txt") that holds something: blank lines and lines starting with '#'
// are skipped; `number` counts from 1 for error messages. A missing table calls nothing.
void ForEachTableLine(const std::string& table,
                      const std::function<void(const std::string& line, int number)>& line);

}  // namespace eng
