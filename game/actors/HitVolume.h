#pragma once

#include <string>

namespace eng {
class Collider2D;
}

namespace wf {

class Actor;

// How the hit volumes reach what they touch. A fighter's tagged colliders sit on direct
// children of the fighter, so its Actor is on the collider object's parent.
class HitVolume {
 public:
  // The actor on the collider's parent; a Fault naming the collider when there is none.
  static Actor& ActorOf(eng::Collider2D& col);
  // Breaks the cask a collider tagged "Casks" belongs to; a Fault when it has no cask.
  static void BreakCask(eng::Collider2D& col);
};

}  // namespace wf
