// The item templates: "Prefabs/Scenes/Map/casks" (a breakable cask of the layouts),
// "Prefabs/Scenes/Map/bomb" and its blast "Prefabs/Scenes/Map/explosion",
// "Prefabs/Scenes/Map/coin", the potion pickups "Prefabs/Scenes/Map/drug_<id>", the twinkle of a
// pickup "Prefabs/Effects/pickup_sparkle" and the glow of a drunk potion
// "Prefabs/Effects/DrugEffect/<id>".

#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Prefabs.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/TweenHolder.h"
#include "game/actors/CheckOrderWithOther.h"
#include "game/actors/Explosion.h"
#include "game/actors/QuilmAnimation.h"
#include "game/actors/Tags.h"
#include "game/common/GameLayers.h"
#include "game/common/PlayEffectSound.h"
#include "game/items/Bomb.h"
#include "game/items/Casks.h"
#include "game/items/Coin.h"
#include "game/items/Drug.h"
#include "game/items/DrugEffect.h"
#include "game/items/ItemEffects.h"
#include "game/items/ItemManager.h"

namespace wf {
namespace {

// Sizes in world units; item pictures stand on their foot point unless noted.
constexpr eng::Vec2 kCaskFootprint{0.8f, 0.4f};
constexpr eng::Vec2 kCaskFootprintOffset{0, 0.15f};
constexpr float kBlastRadius = 0.9f;
constexpr eng::Vec2 kBlastCentre{0, 0.45f};
constexpr float kBlastFps = 15;
constexpr int kBlastFrames = 6;
constexpr eng::Vec2 kCoinSize{0.45f, 0.4f};
constexpr float kCoinRestHeight = 0.22f;  // the coin picture is centred: lift it onto the ground
constexpr eng::Vec3 kCoinShadowScale{0.3f, 0.3f, 1};
constexpr eng::Vec2 kPotionSize{0.5f, 0.55f};
constexpr float kPotionPulse = 1.12f;  // a waiting potion swells and shrinks to catch the eye
constexpr float kPotionPulseSeconds = 0.6f;
constexpr float kSparkleFps = 16;
constexpr int kSparkleFrames = 4;
constexpr float kSparkleScale = 1.8f;
constexpr int kEffectOrder = 20;  // twinkles and glows over everything of the fight

std::vector<std::string> Frames(const std::string& prefix, int count) {
  std::vector<std::string> frames;
  for (int i = 0; i < count; ++i) frames.push_back(prefix + std::to_string(i));
  return frames;
}

eng::BoxCollider2D& Trigger(eng::GameObject& object, eng::Vec2 size, eng::Vec2 offset) {
  auto& box = object.AddComponent<eng::BoxCollider2D>();
  box.setSize(size);
  box.setOffset(offset);
  box.setIsTrigger(true);
  return box;
}

// A sprite sequence that plays once and removes its object.
void PlayOnce(eng::GameObject& root, eng::SpriteRenderer& sprite, const std::string& prefix,
              int count, float fps) {
  auto& frames = root.AddComponent<QuilmAnimation>();
  frames.sr = &sprite;
  frames.sprites = Frames(prefix, count);
  frames.speed = fps;
}

// Its footprint is the cask's collider: a trigger (hit volumes and the hero's probes find it
// all the same) that also sorts the cask against whoever walks past it.
void BuildCask(eng::GameObject& root) {
  GameLayers::Define();
  root.setTag(Tags::Casks_);
  root.setLayer(GameLayers::kCasksLayerIndex);
  root.AddComponent<eng::SpriteRenderer>("Sprites/Items/cask_0")
      .setSortingLayerName(GameLayers::kBackGround);
  Trigger(root, kCaskFootprint, kCaskFootprintOffset);
  root.AddComponent<CheckOrderWithOther>();
  root.AddComponent<eng::Animator>("anim/casks").SetEnabled(false);
  auto& sound = root.AddComponent<eng::AudioSource>();
  sound.setClip(eng::AudioClip::Load("Sound/cask"));
  sound.setPlayOnAwake(false);
  PlayEffectSound::Attach(sound, AudioType::Sound);
  root.AddComponent<Casks>();
}

void BuildBomb(eng::GameObject& root) {
  root.AddComponent<eng::SpriteRenderer>("Sprites/Items/bomb_0");
  root.AddComponent<eng::Animator>("anim/bomb");
  root.AddComponent<Bomb>();
}

void BuildExplosion(eng::GameObject& root) {
  auto& sprite = root.AddComponent<eng::SpriteRenderer>("Sprites/Effects/blast_0");
  auto& blast = root.AddComponent<eng::CircleCollider2D>();
  blast.setRadius(kBlastRadius);
  blast.setOffset(kBlastCentre);
  blast.setIsTrigger(true);
  root.AddComponent<Explosion>();
  PlayOnce(root, sprite, "Sprites/Effects/blast_", kBlastFrames, kBlastFps);
}

void BuildCoin(eng::GameObject& root) {
  Trigger(root, kCoinSize, {0, kCoinSize.y / 2});
  auto& shadow = eng::GameObject::Create("shadow", &root.transform());
  shadow.transform().setLocalScale(kCoinShadowScale);
  shadow.AddComponent<eng::SpriteRenderer>("Sprites/Fighters/shadow").setSortingOrder(-1);
  auto& sprite = eng::GameObject::Create(Coin::kSpriteChild, &root.transform());
  sprite.transform().setLocalPosition({0, kCoinRestHeight, 0});
  sprite.AddComponent<eng::SpriteRenderer>("Sprites/Items/coin_0");
  sprite.AddComponent<eng::Animator>("anim/coin");
  root.AddComponent<Coin>();
}

// A holder with the potion as its child.
void BuildPotion(eng::GameObject& root, int id) {
  auto& potion = eng::GameObject::Create("drug", &root.transform());
  const std::string picture = "Sprites/Items/" + std::to_string(id);
  potion.AddComponent<eng::SpriteRenderer>(picture);
  Trigger(potion, kPotionSize, {0, 0});
  potion.AddComponent<eng::TweenHolder>(
      eng::TweenHolder::Description::ScaleTo({kPotionPulse, kPotionPulse, 1}, kPotionPulseSeconds)
          .WithLoops(-1, eng::LoopType::Yoyo)
          .WithEase(eng::Ease::InOutSine)
          .AutoPlay());
  auto& drug = potion.AddComponent<Drug>();
  drug.id = id;
  drug._sprite = picture;
}

void BuildSparkle(eng::GameObject& root) {
  root.transform().setLocalScale({kSparkleScale, kSparkleScale, 1});
  auto& sprite = root.AddComponent<eng::SpriteRenderer>("Sprites/Effects/coinsparkle_0");
  sprite.setSortingLayerName(GameLayers::kForeGround);
  sprite.setSortingOrder(kEffectOrder);
  PlayOnce(root, sprite, "Sprites/Effects/coinsparkle_", kSparkleFrames, kSparkleFps);
}

void BuildDrugEffect(eng::GameObject& root, int id) {
  auto& sprite = root.AddComponent<eng::SpriteRenderer>("Sprites/Items/" + std::to_string(id));
  sprite.setSortingLayerName(GameLayers::kForeGround);
  sprite.setSortingOrder(kEffectOrder);
  root.AddComponent<DrugEffect>();
}

const bool registered = [] {
  eng::Prefabs::Register(Casks::kTemplate, BuildCask);
  eng::Prefabs::Register(ItemManager::kBombTemplate, BuildBomb);
  eng::Prefabs::Register(Bomb::kExplosionTemplate, BuildExplosion);
  eng::Prefabs::Register(ItemManager::kCoinTemplate, BuildCoin);
  eng::Prefabs::Register(ItemEffects::kSparkleTemplate, BuildSparkle);
  for (int id : ItemManager::kPotionIds) {
    eng::Prefabs::Register(ItemManager::PotionTemplate(id),
                           [id](eng::GameObject& root) { BuildPotion(root, id); });
    eng::Prefabs::Register(DrugEffect::kTemplateFolder + std::to_string(id),
                           [id](eng::GameObject& root) { BuildDrugEffect(root, id); });
  }
  return true;
}();

}  // namespace
}  // namespace wf
