/*
 * Collects scene builders in a map sorted by place, then name, and runs them in that order;
 * registering the same pair again replaces its builder.
 */
#include "game/common/PlayParts.h"

#include <map>
#include <utility>

namespace wf {
namespace {

using Key = std::pair<int, std::string>;

std::map<Key, PlayParts::Builder>& Registry() {
  // Made on first use, so static initialisers in other files can register at any point.
  static std::map<Key, PlayParts::Builder> parts;
  return parts;
}

}  // namespace

bool PlayParts::Register(PlayPart part, const std::string& name, Builder builder) {
  Registry()[{static_cast<int>(part), name}] = std::move(builder);
  return true;
}

void PlayParts::BuildAll() {
  for (auto& [key, builder] : Registry()) builder();
}

}  // namespace wf
