/*
 * Finds candidates for a depth comparison by filing actors into columns along x and merging the
 * few columns near the asker. First calls Begin, which refiles when needed and sets around_, and
 * then draws entries from Next. All state is static and shared by every fighter, so one search
 * runs at a time: an accepts callback that began another would replace the ranges the first is
 * still reading.
 */
#include "game/actors/DepthNeighbours.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "game/actors/Actor.h"

namespace wf {

void DepthNeighbours::Begin(const ActorRegistry::ActorList& list, eng::Vec2 here, float distance) {
  const float width = distance + kDrift;
  // Actors who joined the list since the filing (a boss's summons) are filed again with all.
  if (registry_.component() != ActorRegistry::current.component() ||
      frame_ != eng::Time::frameCount() || width_ != width || list.size() != filedEntries_) {
    File(list, width);
  }
  // Emptied before the early return, so that Next finds nothing instead of going on with the
  // previous search's ranges.
  around_ = {};
  aroundY_ = here.y;
  if (!std::isfinite(here.x) || !std::isfinite(here.y)) return;  // nowhere: near no one
  const int64_t column = ColumnOf(here.x);
  const int64_t columns = static_cast<int64_t>(columnStart_.size()) - 1;
  size_t r = 0;
  // A column is as wide as the reach, so an actor within width_ in x is filed in this column or
  // one beside it.
  for (int64_t c = std::max<int64_t>(column - 1, 0); c <= std::min(column + 1, columns - 1); ++c)
    around_[r++] = {filed_.data() + columnStart_[c], filed_.data() + columnStart_[c + 1]};
}

bool DepthNeighbours::Next(size_t& entry) {
  for (;;) {
    Range* lowest = nullptr;
    for (Range& range : around_) {
      // Each range is already in list order, so taking the lowest head merges them: ranges holding
      // entries 1 4, 0 6 and 3 come out as 0 1 3 4 6.
      if (range.next != range.end && (!lowest || range.next->entry < lowest->next->entry))
        lowest = &range;
    }
    if (!lowest) return false;
    const Filed& filed = *lowest->next++;
    if (std::abs(filed.y - aroundY_) > width_) continue;  // another lane of the band
    entry = filed.entry;
    return true;
  }
}

void DepthNeighbours::File(const ActorRegistry::ActorList& list, float width) {
  registry_ = ActorRegistry::current;
  frame_ = eng::Time::frameCount();
  width_ = width;
  filedEntries_ = list.size();
  std::vector<Place> places;
  for (size_t entry = 0; entry < list.size(); ++entry) {
    const Actor* actor = list[entry].get();
    if (!actor) continue;
    const eng::Vec2 at = actor->transform().position().xy();
    if (!std::isfinite(at.x) || !std::isfinite(at.y)) continue;  // nowhere: near no one
    places.push_back({entry, at});
  }
  const auto leftmost = std::min_element(
      places.begin(), places.end(), [](const Place& a, const Place& b) { return a.at.x < b.at.x; });
  // Rounded down to a multiple of width: with width 2 and the leftmost actor at -3.5, the edge is
  // -4. It must be set before SortIntoColumns, since ColumnOf measures from it.
  left_ = leftmost == places.end() ? 0 : std::floor(leftmost->at.x / width) * width;
  SortIntoColumns(places);
}

// A counting sort by column keeps each column in list order.
void DepthNeighbours::SortIntoColumns(const std::vector<Place>& places) {
  std::vector<size_t> columnOf(places.size());
  size_t columns = 1;
  for (size_t i = 0; i < places.size(); ++i) {
    columnOf[i] = static_cast<size_t>(ColumnOf(places[i].at.x));
    columns = std::max(columns, columnOf[i] + 1);
  }
  columnStart_.assign(columns + 1, 0);
  // Counts go one slot late so that the running sum yields each column's start: columns 0, 2, 0
  // count to 0 2 0 1 and sum to 0 2 2 3, leaving column 1 empty.
  for (size_t c : columnOf) ++columnStart_[c + 1];
  for (size_t c = 1; c < columnStart_.size(); ++c) columnStart_[c] += columnStart_[c - 1];
  filed_.resize(places.size());
  std::vector<size_t> fill(columnStart_.begin(), columnStart_.end() - 1);
  for (size_t i = 0; i < places.size(); ++i)
    filed_[fill[columnOf[i]]++] = {places[i].entry, places[i].at.y};
}

int64_t DepthNeighbours::ColumnOf(float x) {
  const double column = std::floor((static_cast<double>(x) - left_) / width_);
  // Clamped while still a double, because converting an out-of-range value to an integer is
  // undefined.
  return static_cast<int64_t>(std::clamp(column, 0.0, static_cast<double>(kMostColumns - 1)));
}

}  // namespace wf
