/*
 * Reads a text table in file order and hands its filled lines to a callback before returning.
 */
#include "engine/render/TableLines.h"

#include <fstream>

#include "engine/core/Resources.h"

namespace eng {

void ForEachTableLine(const std::string& table,
                      const std::function<void(const std::string& line, int number)>& line) {
  auto file = Resources::Find(table, {".txt"});
  if (!file) return;
  std::ifstream in(*file);
  std::string text;
  int number = 0;
  while (std::getline(in, text)) {
    ++number;
    size_t first = text.find_first_not_of(" \t\r");
    // A '#' after leading blanks counts too, and a lone '\r' is a blank line.
    if (first == std::string::npos || text[first] == '#') continue;
    line(text, number);
  }
}

}  // namespace eng
