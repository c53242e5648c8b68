#pragma once

#include "engine/core/SeamRef.h"

namespace wf {

// The actor base's view of the level's map (Map): the walkable strip every fighter is clamped
// into. The map takes the role when it is created; while nobody holds it the first map of the
// scene is taken, and without one fighters are not clamped.
class ActorMap {
 public:
  virtual ~ActorMap() = default;
  virtual float StripLeft() const = 0;
  virtual float StripRight() const = 0;

  static ActorMap* Current() {
    current.ResolveIfMissing();
    return current.get();
  }
  static inline eng::SeamRef<ActorMap> current;
};

}  // namespace wf
