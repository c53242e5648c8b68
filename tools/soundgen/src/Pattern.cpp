/*
 * Turns tracker text into note events by feeding whitespace-separated tokens one at a time to
 * addToken, which advances the step counter and tracks whether a note can still be held.
 */
#include "Pattern.h"

#include <sstream>
#include <stdexcept>

#include "Pitch.h"

namespace soundgen {

namespace {
constexpr float kNormal = 0.8f;
constexpr float kAccent = 1.0f;
constexpr float kSoft = 0.45f;
}  // namespace

Pattern Pattern::parse(std::string_view text) {
  Pattern pattern;
  std::istringstream in{std::string(text)};
  std::string token;
  while (in >> token) {
    try {
      pattern.addToken(token);
    } catch (const std::invalid_argument& e) {
      // Steps count from 0 and skip bar lines, so in "C4 | H4" the bad note is reported at step 1.
      throw std::invalid_argument(std::string(e.what()) + " at step " +
                                  std::to_string(pattern.steps_));
    }
  }
  return pattern;
}

void Pattern::addToken(const std::string& token) {
  if (token == "|") {
    return;
  }
  if (token == ".") {
    // A rest ends the note, so a later "-" is rejected instead of stretching a note across the
    // gap.
    canHold_ = false;
    ++steps_;
    return;
  }
  if (token == "-") {
    // This check also guarantees that events_ is not empty when back() is used below.
    if (!canHold_) {
      throw std::invalid_argument("'-' holds nothing: no note sounds before it");
    }
    ++events_.back().length;
    ++steps_;
    return;
  }
  PatternEvent event;
  event.step = steps_;
  if (token == "x" || token == "X" || token == "o") {
    event.velocity = token == "X" ? kAccent : token == "o" ? kSoft : kNormal;
  } else {
    // "D5!" becomes the name "D5" with accent velocity. A lone "!" leaves an empty name, which
    // parseNoteName rejects before an event is stored.
    std::string name = token;
    const char mark = name.back();
    event.velocity = mark == '!' ? kAccent : mark == '?' ? kSoft : kNormal;
    if (mark == '!' || mark == '?') {
      name.pop_back();
    }
    event.midi = parseNoteName(name);
  }
  events_.push_back(event);
  canHold_ = true;
  ++steps_;
}

}  // namespace soundgen
