// The effects around an enemy's life: "Prefabs/Effect/Enemy/displayEffect" (the puff it
// appears in) and "Prefabs/Effect/Enemy/dead_explosion" (the smoke it vanishes in). Both play
// their frames once and remove themselves.

#include <string>
#include <vector>

#include "engine/core/Prefabs.h"
#include "engine/render/SpriteRenderer.h"
#include "game/actors/QuilmAnimation.h"
#include "game/enemies/ACTEnemy.h"

namespace wf {
namespace {

// Over the fighters of the band.
constexpr int kEffectOrder = 40;
constexpr float kFramesPerSecond = 12;
constexpr int kFrames = 5;

std::vector<std::string> Frames(const std::string& name) {
  std::vector<std::string> frames;
  for (int i = 0; i < kFrames; ++i)
    frames.push_back("Sprites/Effects/" + name + "_" + std::to_string(i));
  return frames;
}

void BuildPuff(eng::GameObject& root, const std::string& name) {
  const std::vector<std::string> frames = Frames(name);
  auto& sprite = root.AddComponent<eng::SpriteRenderer>(frames.front());
  sprite.setSortingOrder(kEffectOrder);
  auto& player = root.AddComponent<QuilmAnimation>();
  player.sr = &sprite;
  player.sprites = frames;
  player.speed = kFramesPerSecond;
}

const bool registered = [] {
  eng::Prefabs::Register(ACTEnemy::kDisplayEffect,
                         [](eng::GameObject& root) { BuildPuff(root, "appear"); });
  eng::Prefabs::Register(ACTEnemy::kDeadExplosion,
                         [](eng::GameObject& root) { BuildPuff(root, "death"); });
  return true;
}();

}  // namespace
}  // namespace wf
