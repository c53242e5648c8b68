/*
 * Brings a dropped coin to rest on reachable ground, plays its spill and pays it out on pickup.
 * Start runs in a fixed order: Settle corrects the position first, because the sorting layer is
 * chosen from the corrected y, and Spill then animates only the child picture. The root with its
 * trigger stays where Settle put it, so the coin can be collected while its picture is still
 * hopping.
 */
#include "game/items/Coin.h"

#include <string>

#include "engine/anim/Animator.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/TweenShortcuts.h"
#include "game/actors/Quilm.h"
#include "game/actors/Tags.h"
#include "game/common/GameSetting.h"
#include "game/items/ItemEffects.h"
#include "game/level/GameManager.h"
#include "game/level/MainCamera.h"
#include "game/level/Tips.h"

namespace wf {

void Coin::Awake() {
  mTransform = &transform();
  if (!sound) sound = eng::AudioClip::Load(kSoundClip);
}

void Coin::Start() {
  Settle();
  for (eng::SpriteRenderer* sprite : gameObject().GetComponentsInChildren<eng::SpriteRenderer>()) {
    sprite->setSortingLayerName(ItemEffects::LayerOnGround(mTransform->position().y));
    // The template's own orders keep the coin over its shadow.
    sprite->setSortingOrder(ItemEffects::kGroundItemOrder + sprite->sortingOrder());
  }
  Spill();
}

// Within reach of the camera's travel and on the walkable ground.
void Coin::Settle() {
  eng::Vec3 pos = mTransform->position();
  if (MainCamera* camera = MainCamera::Instance()) {
    // Camera limits of 0 and 20, for example, let x lie from -4 to 24. Without a camera x stays as
    // it was.
    pos.x = Quilm::Clamp(pos.x, camera->leftPoint.x - kBeyondCameraLimits,
                         camera->rightPoint.x + kBeyondCameraLimits);
  }
  pos.y = Quilm::Clamp(pos.y, GameSetting::BottomPosY, GameSetting::UpPosY);
  pos.z = 0;
  mTransform->setPosition(pos);
}

void Coin::Spill() {
  eng::Transform* sprite = mTransform->Find(kSpriteChild);
  if (!sprite) return;
  // Coins that fall together do not spin in step.
  if (auto* spin = sprite->gameObject().GetComponent<eng::Animator>()) {
    spin->Play(spin->GetCurrentStateName(), eng::Random::Value());
  }
  // The resting place is read before the picture is shifted, since both jumps must end there. The
  // hop takes 0.4 s and carries the sideways drift back to zero; the bounce takes 0.2 s on the
  // spot.
  const eng::Vec3 rest = sprite->localPosition();
  const float drift = eng::Random::Range(-kSpillDrift, kSpillDrift);
  sprite->setLocalPosition(rest + eng::Vec3{drift, 0, 0});
  auto spill = eng::TweenShortcuts::MakeSequence(sprite->gameObject());
  spill
      ->Append(eng::TweenShortcuts::LocalJump(*sprite, rest, kHopHeight, 1, kHopSeconds)
                   ->SetEase(eng::Ease::Linear))
      .Append(eng::TweenShortcuts::LocalJump(*sprite, rest, kBounceHeight, 1, kBounceSeconds)
                  ->SetEase(eng::Ease::Linear));
}

void Coin::OnTriggerEnter2D(eng::Collider2D& col) {
  if (!col.gameObject().CompareTag(Tags::HeroLeg)) return;
  // The worth is first read here, at the pickup, which is why SpawnCoin can set it after the coin
  // has been made.
  if (GameManager* level = GameManager::Instance()) level->AddMoney(addValue);
  eng::log::Event("pickup", {{"kind", "coin"}, {"value", std::to_string(addValue)}});
  GameManager::PlaySound(sound);
  const eng::Vec3 at = mTransform->position() + eng::Vec3{0, kSparkleHeight, 0};
  ItemEffects::Sparkle(at);
  Tips::DrawText("+" + std::to_string(addValue), {at.x, at.y}, TweenType::ToUp);
  gameObject().world().Destroy(gameObject());
}

}  // namespace wf
