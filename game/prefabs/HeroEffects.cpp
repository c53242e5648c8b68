// The hero's effect templates: the hit sparks and the thrown skill volumes.
//
// "Prefabs/Effect/Hero/hero_hitEffect": the spark of a blow, a quick white-hot burst.
// "Prefabs/Effect/Hero/hero_bigHitEffect": the spark of a blow that knocks up, bigger and
// longer.
// "Prefabs/Effect/Hero/hero_skill1Effect": the Gale Palm, a wind blast that flies ahead from the
// palm for a second and hits every enemy it passes through once.
// "Prefabs/Effect/Hero/hero_skill3Effect": the Thunder Fist, a bolt that strikes the ground
// ahead and runs on for two thirds of a second, knocking up whoever it meets.
//
// The volumes start at the hero's attack point (chest height) and catch the feet of enemies
// within 0.8 of the hero's depth, as a normal blow reaches. Thrown turned by 180 degrees about
// the vertical axis, they fly the other way.

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Prefabs.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "game/actors/QuilmAnimation.h"
#include "game/actors/SkillEffect.h"
#include "game/actors/Tags.h"
#include "game/hero/ACTHeroAttack.h"

namespace wf {
namespace {

// Effects draw over every fighter.
constexpr int kEffectOrder = 300;

// The attack point is this high above the feet.
constexpr float kAtkPosHeight = 0.9f;
// A volume's box touches the foot collider (0.2 tall, standing on the feet) of every enemy
// whose feet are less than 0.8 from the hero's in depth.
constexpr float kDepthReach = 0.8f;
constexpr float kFootHalfHeight = 0.1f;
constexpr float kFeetBandHeight = 2 * (kDepthReach - kFootHalfHeight);
constexpr float kFeetBandCentre = -kAtkPosHeight + kFootHalfHeight;

constexpr float kSparkFps = 24;
constexpr float kBigSparkFps = 16;

constexpr float kGaleWidth = 1.2f;
constexpr float kGaleSpeed = 7;
constexpr float kGaleFps = 16;
constexpr int kGaleLoops = 4;  // four turns of its frames: a second in flight

constexpr float kBoltWidth = 1.4f;
constexpr float kBoltSpeed = 5;
constexpr float kBoltFps = 12;

std::vector<std::string> Frames(const std::string& prefix, const std::vector<int>& order) {
  std::vector<std::string> names;
  for (int i : order) names.push_back(prefix + std::to_string(i));
  return names;
}

// A sprite sequence on `part` that removes `part` once its last frame shows.
QuilmAnimation& Animate(eng::GameObject& part, const std::string& prefix,
                        const std::vector<int>& order, float fps) {
  auto& sprite = part.AddComponent<eng::SpriteRenderer>(prefix + std::to_string(order.front()));
  sprite.setSortingOrder(kEffectOrder);
  auto& animation = part.AddComponent<QuilmAnimation>();
  animation.sr = &sprite;
  animation.sprites = Frames(prefix, order);
  animation.speed = fps;
  return animation;
}

SkillEffect& Volume(eng::GameObject& root, float width, EffectType type, float speed) {
  root.setTag(Tags::HeroEffect);
  auto& box = root.AddComponent<eng::BoxCollider2D>();
  box.setSize({width, kFeetBandHeight});
  box.setOffset({0, kFeetBandCentre});
  box.setIsTrigger(true);
  auto& effect = root.AddComponent<SkillEffect>();
  effect.obseverObject = ObseverObject::EnemyLeg;
  effect.type = type;
  effect.speed = speed;
  return effect;
}

void BuildSpark(eng::GameObject& root) {
  Animate(root, "Sprites/Effects/spark_", {0, 1, 2, 3}, kSparkFps);
}

void BuildBigSpark(eng::GameObject& root) {
  Animate(root, "Sprites/Effects/bigspark_", {0, 1, 2, 3}, kBigSparkFps);
}

void BuildGalePalm(eng::GameObject& root) {
  std::vector<int> order;
  for (int loop = 0; loop < kGaleLoops; ++loop) order.insert(order.end(), {0, 1, 2, 3});
  Animate(root, "Sprites/Effects/skill2001_", order, kGaleFps);
  Volume(root, kGaleWidth, EffectType::Move, kGaleSpeed);
}

void BuildThunderFist(eng::GameObject& root) {
  SkillEffect& bolt = Volume(root, kBoltWidth, EffectType::Move, kBoltSpeed);
  bolt.isTakeBigDamage = true;
  bolt.isBreakInvicible = true;
  // The bolt strikes the ground under the attack point and flickers as it runs on.
  auto& strike = eng::GameObject::Create("bolt", &root.transform());
  strike.transform().setLocalPosition({0, -kAtkPosHeight, 0});
  auto& flicker = Animate(strike, "Sprites/Effects/skill2003_", {0, 1, 2, 1, 2, 1, 2, 3}, kBoltFps);
  flicker.useDeatroyParent = true;
}

const bool registered = [] {
  eng::Prefabs::Register(ACTHeroAttack::kHitTemplate, BuildSpark);
  eng::Prefabs::Register(ACTHeroAttack::kBigHitTemplate, BuildBigSpark);
  eng::Prefabs::Register(ACTHeroAttack::kSkill1Template, BuildGalePalm);
  eng::Prefabs::Register(ACTHeroAttack::kSkill3Template, BuildThunderFist);
  return true;
}();

}  // namespace
}  // namespace wf
