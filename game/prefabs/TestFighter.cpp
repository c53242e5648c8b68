#include "game/prefabs/TestFighter.h"

#include "engine/anim/Animator.h"
#include "engine/core/Prefabs.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/SpriteRenderer.h"
#include "game/actors/Actor.h"
#include "game/actors/MyShadow.h"
#include "game/actors/Tags.h"

namespace wf {
namespace {

// Sizes in world units; the fighter's frames stand on their bottom centre.
constexpr eng::Vec2 kBodySize{0.7f, 1.5f};
constexpr eng::Vec2 kFootSize{0.7f, 0.2f};
// The shadow draws under every fighter of its layer.
constexpr int kShadowOrder = -100;
// Shown until the animator's first step; the animator data draws the rest.
constexpr const char* kFirstFrame = "Sprites/Fighters/1001/idle_0";

void AddTrigger(eng::GameObject& part, eng::Vec2 size, eng::Vec2 offset) {
  auto& collider = part.AddComponent<eng::BoxCollider2D>();
  collider.setSize(size);
  collider.setOffset(offset);
  collider.setIsTrigger(true);
}

void BuildFighter(eng::GameObject& root) {
  TestFighter::BuildParts(root);
  root.AddComponent<Actor>();
}

const bool registered = eng::Prefabs::Register(TestFighter::kPath, BuildFighter);

}  // namespace

void TestFighter::BuildParts(eng::GameObject& root, Side side) {
  bool hero = side == Side::Hero;
  root.setTag(hero ? Tags::Hero : Tags::Enemy);
  auto& body2d = root.AddComponent<eng::Rigidbody2D>();
  body2d.setGravityScale(0);
  body2d.setFreezeRotation(true);
  root.AddComponent<eng::Animator>(kController);

  auto& body = eng::GameObject::Create("body", &root.transform());
  body.setTag(hero ? Tags::Hero : Tags::Enemy);
  body.AddComponent<eng::SpriteRenderer>(kFirstFrame);
  AddTrigger(body, kBodySize, {0, kBodySize.y / 2});

  auto& foot = eng::GameObject::Create("foot", &root.transform());
  foot.setTag(hero ? Tags::HeroLeg : Tags::EnemyLeg);
  AddTrigger(foot, kFootSize, {0, kFootSize.y / 2});

  auto& shadow = eng::GameObject::Create("shadow", &root.transform());
  shadow.AddComponent<eng::SpriteRenderer>("Sprites/Fighters/shadow").setSortingOrder(kShadowOrder);
  shadow.AddComponent<MyShadow>();
}

}  // namespace wf
