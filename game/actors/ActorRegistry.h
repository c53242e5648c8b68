#pragma once

#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/SeamRef.h"

namespace wf {

class Actor;

// The actor base's view of the character registry (CharacterManager): every actor of the
// level, which a fighter sorts its depth against. The registry takes the role when it becomes
// the instance; without one nothing is sorted.
class ActorRegistry {
 public:
  using ActorList = std::vector<eng::Ref<Actor>>;

  virtual ~ActorRegistry() = default;
  // The live list, not a copy; an entry whose actor was destroyed reads as empty.
  virtual ActorList& GetActorLsit() = 0;

  static ActorRegistry* Current() { return current.get(); }
  static inline eng::SeamRef<ActorRegistry> current;
};

}  // namespace wf
