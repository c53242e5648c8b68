/*
 * Assembles the physics and shadow that fighter templates share, keeping no state between calls.
 * AddPart makes the child objects and AddTrigger gives one its box, while AddStandingBody works on
 * the root itself.
 */
#include "game/prefabs/FighterParts.h"

#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/SpriteRenderer.h"
#include "game/actors/MyShadow.h"

namespace wf {

eng::GameObject& FighterParts::AddPart(eng::GameObject& root, const char* name, const char* tag) {
  auto& part = eng::GameObject::Create(name, &root.transform());
  // With a null tag the child keeps whatever tag it was created with.
  if (tag) part.setTag(tag);
  return part;
}

void FighterParts::AddTrigger(eng::GameObject& part, eng::Vec2 size, eng::Vec2 offset) {
  auto& collider = part.AddComponent<eng::BoxCollider2D>();
  collider.setSize(size);
  collider.setOffset(offset);
  collider.setIsTrigger(true);
}

void FighterParts::AddStandingBody(eng::GameObject& root) {
  auto& body2d = root.AddComponent<eng::Rigidbody2D>();
  body2d.setGravityScale(0);
  body2d.setFreezeRotation(true);
}

eng::GameObject& FighterParts::AddShadow(eng::GameObject& root, float width) {
  auto& shadow = AddPart(root, "shadow", nullptr);
  shadow.AddComponent<eng::SpriteRenderer>(kShadowSprite).setSortingOrder(kShadowOrder);
  // Width scales the height too: a body 0.9 wide over the plain 0.6 gives 1.5 both ways.
  if (width != 1) shadow.transform().setLocalScale({width, width, 1});
  shadow.AddComponent<MyShadow>();
  return shadow;
}

}  // namespace wf
