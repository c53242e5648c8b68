#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace soundgen {

// One note of a pattern, in steps from the pattern's start.
struct PatternEvent {
  int step = 0;
  int length = 1;
  int midi = -1;  // -1: the instrument's own pitch (a drum hit)
  float velocity = 0.8f;
};

// A line of tracker text, one token per step:
//   "."  rest            "-"  hold the previous note one more step
//   "D5" a note          "D5!" accented   "D5?" soft
//   "x"  a hit           "X" accented hit  "o" ghost hit
//   "|"  a bar line, for the reader only
class Pattern {
 public:
  // Throws std::invalid_argument naming the token and its step.
  static Pattern parse(std::string_view text);

  int steps() const { return steps_; }
  const std::vector<PatternEvent>& events() const { return events_; }

 private:
  void addToken(const std::string& token);

  int steps_ = 0;
  std::vector<PatternEvent> events_;
  bool canHold_ = false;
};

}  // namespace soundgen
