#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace wf {

class ACTEnemy;
class CharacterManager;

// Where the living soldiers stand, in the order the registry lists them (the order they were
// placed or called in), read once a frame: every soldier that looks for a free lane in one
// frame sees the others where they stood when the first of them looked. One walk of the
// registry a frame, where each soldier walking it on its own made the frame cost the square of
// the crowd.
class StandRoll {
 public:
  // The places of the living soldiers listed before `enemy` (all of them when it is not
  // listed). Valid until the next call.
  static std::span<const eng::Vec2> Before(const eng::GameObject& enemy);

 private:
  static void Read(CharacterManager& registry);
  // The soldier of a listed object, looked up again only when the entry changed.
  static const ACTEnemy* SoldierOf(size_t entry, const eng::ObjectRef& object);

  static inline eng::Ref<CharacterManager> registry_;
  static inline int64_t frame_ = -1;
  static inline std::vector<const eng::GameObject*> listed_;
  static inline std::vector<size_t> placesBefore_;  // per listed entry
  static inline std::vector<eng::Vec2> places_;
  // Last frames' look-ups by entry: an object and its soldier.
  static inline std::vector<std::pair<eng::ObjectRef, eng::Ref<ACTEnemy>>> soldiers_;
};

}  // namespace wf
