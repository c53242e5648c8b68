#pragma once

#include "engine/core/GameObject.h"

namespace wf {

// The plain fighter of the tests and the gallery, registered as "Prefabs/Test/Fighter": a
// fighter of the enemy side with the actor base alone, so it stands, flinches, flies, bounces
// and gets up as every fighter does.
class TestFighter {
 public:
  static constexpr const char* kPath = "Prefabs/Test/Fighter";
  static constexpr const char* kController = "anim/fighter";

  enum class Side { Hero, Enemy };

  // Everything of a fighter but its actor component, so a test can add an actor of its own:
  // the rigid body (gravity off) and animator on the root; the child "body" with the sprite and
  // the body collider, "foot" with the foot collider (both triggers, tagged by side), and
  // "shadow" with the ground shadow.
  static void BuildParts(eng::GameObject& root, Side side = Side::Enemy);
};

}  // namespace wf
