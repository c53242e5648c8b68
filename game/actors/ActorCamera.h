#pragma once

#include "engine/core/SeamRef.h"

namespace eng {
class Transform;
}

namespace wf {

// The actor base's view of the play camera (MainCamera): fighters sort their depth only while
// the camera shows them. The camera takes the role when it becomes the instance; without one
// nothing is sorted.
class ActorCamera {
 public:
  virtual ~ActorCamera() = default;
  // Whether t's x lies within the view, both edges included.
  virtual bool isCameraShot(const eng::Transform& t) const = 0;

  static ActorCamera* Current() { return current.get(); }
  static inline eng::SeamRef<ActorCamera> current;
};

}  // namespace wf
