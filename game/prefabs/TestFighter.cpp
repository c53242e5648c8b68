#include "game/prefabs/TestFighter.h"

#include "engine/anim/Animator.h"
#include "engine/core/Prefabs.h"
#include "engine/render/SpriteRenderer.h"
#include "game/actors/Actor.h"
#include "game/actors/Tags.h"
#include "game/prefabs/FighterParts.h"

namespace wf {
namespace {

// Sizes in world units; the fighter's frames stand on their bottom centre.
constexpr eng::Vec2 kBodySize{0.7f, 1.5f};
constexpr eng::Vec2 kFootSize{0.7f, 0.2f};
// Shown until the animator's first step; the animator data draws the rest.
constexpr const char* kFirstFrame = "Sprites/Fighters/1001/idle_0";

void BuildFighter(eng::GameObject& root) {
  TestFighter::BuildParts(root);
  root.AddComponent<Actor>();
}

const bool registered = eng::Prefabs::Register(TestFighter::kPath, BuildFighter);

}  // namespace

void TestFighter::BuildParts(eng::GameObject& root, Side side) {
  bool hero = side == Side::Hero;
  root.setTag(hero ? Tags::Hero : Tags::Enemy);
  FighterParts::AddStandingBody(root);
  root.AddComponent<eng::Animator>(kController);

  auto& body = FighterParts::AddPart(root, "body", hero ? Tags::Hero : Tags::Enemy);
  body.AddComponent<eng::SpriteRenderer>(kFirstFrame);
  FighterParts::AddTrigger(body, kBodySize, {0, kBodySize.y / 2});

  auto& foot = FighterParts::AddPart(root, "foot", hero ? Tags::HeroLeg : Tags::EnemyLeg);
  FighterParts::AddTrigger(foot, kFootSize, {0, kFootSize.y / 2});

  FighterParts::AddShadow(root);
}

}  // namespace wf
