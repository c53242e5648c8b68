#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/core/Math.h"
#include "game/actors/ActorRegistry.h"

namespace wf {

class Actor;

// Who may stand near whom, for the fighters' depth order. The registry's actors are filed in
// columns of the strip by where they stand, once a frame, so that a fighter looking for the
// first actor of the list near it measures only those filed in the columns around it: walking
// the whole list made a crowd spread along the strip cost the square of its size. Places move
// a little within a frame's updates after the filing: the columns are wider than the distance
// asked for by kDrift, more than any fighter moves in a frame, and the caller measures the
// candidates where they stand now.
class DepthNeighbours {
 public:
  static constexpr float kDrift = 1.0f;

  // The first actor of the registry's list, in list order, other than `self`, filed within
  // `distance` of `here` (give or take kDrift) for which `accepts` holds; nullptr when none
  // (or there is no registry).
  template <class Accepts>
  static Actor* First(const Actor& self, eng::Vec2 here, float distance, Accepts accepts) {
    ActorRegistry* registry = ActorRegistry::Current();
    if (!registry) return nullptr;
    const ActorRegistry::ActorList& list = registry->GetActorLsit();
    Begin(list, here, distance);
    for (size_t entry = 0; Next(entry);) {
      Actor* other = list[entry].get();
      if (other && other != &self && accepts(*other)) return other;
    }
    return nullptr;
  }

 private:
  struct Filed {
    size_t entry;
    float y;
  };
  struct Place {
    size_t entry;
    eng::Vec2 at;
  };
  struct Range {
    const Filed* next;
    const Filed* end;
  };
  // Columns past this many from the leftmost actor share the last one (no level is so long).
  static constexpr int64_t kMostColumns = 4096;

  // Files the list when it is another registry's, or it grew, or the frame moved on, and finds
  // the columns around `here`.
  static void Begin(const ActorRegistry::ActorList& list, eng::Vec2 here, float distance);
  // The next candidate in list order, over the columns around; false when there is none.
  static bool Next(size_t& entry);
  static void File(const ActorRegistry::ActorList& list, float width);
  static void SortIntoColumns(const std::vector<Place>& places);
  // The column of x, counted from the leftmost actor's and within 0 .. kMostColumns - 1.
  static int64_t ColumnOf(float x);

  static inline eng::SeamRef<ActorRegistry> registry_;  // whose list was filed
  static inline int64_t frame_ = -1;
  static inline size_t filedEntries_ = 0;  // the list's length when it was filed
  static inline float width_ = 0;
  static inline double left_ = 0;                  // the leftmost column's edge
  static inline std::vector<size_t> columnStart_;  // in filed_, one more than the columns
  static inline std::vector<Filed> filed_;         // by column, then in list order
  static inline std::array<Range, 3> around_{};
  static inline float aroundY_ = 0;
};

}  // namespace wf
