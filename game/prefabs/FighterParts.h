#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"

namespace wf {

// The pieces every fighter template is made of: named child parts, the trigger boxes of its
// body and feet, the rigid body with gravity off, and the ground shadow.
class FighterParts {
 public:
  // The shadow draws under every fighter of its layer.
  static constexpr int kShadowOrder = -100;
  static constexpr const char* kShadowSprite = "Sprites/Fighters/shadow";

  // A child of root; tagged when tag is given.
  static eng::GameObject& AddPart(eng::GameObject& root, const char* name, const char* tag);
  // A trigger box of `size` whose centre sits `offset` from the part's origin.
  static void AddTrigger(eng::GameObject& part, eng::Vec2 size, eng::Vec2 offset);
  // A rigid body that does not fall or turn: the actor flies it itself.
  static void AddStandingBody(eng::GameObject& root);
  // The child "shadow" under the feet, `width` times the plain shadow's size.
  static eng::GameObject& AddShadow(eng::GameObject& root, float width = 1);
};

}  // namespace wf
