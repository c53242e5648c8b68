#include "game/items/Drug.h"

#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/core/GameObject.h"
#include "engine/core/Guard.h"
#include "engine/core/Log.h"
#include "engine/core/SeamRef.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "game/actors/Tags.h"
#include "game/common/PlayHud.h"
#include "game/items/ItemEffects.h"
#include "game/items/PotionInventory.h"
#include "game/level/GameManager.h"
#include "game/level/Tips.h"

namespace wf {

Drug::Drug() {
  RegisterMethod(kEnablePick, [this] { EnablePick(); });
}

void Drug::Awake() {
  mTransform = &transform();
  collider2D = gameObject().GetComponent<eng::Collider2D>();
  _spriteRenderer = gameObject().GetComponent<eng::SpriteRenderer>();
  if (!sound) sound = eng::AudioClip::Load(kSoundClip);
}

void Drug::Start() {
  if (collider2D) collider2D->SetEnabled(false);
  Invoke(kEnablePick, kPickDelay);
}

void Drug::EnablePick() {
  if (collider2D && !picked_) collider2D->SetEnabled(true);
}

void Drug::Update() {
  if (!_spriteRenderer) return;
  _spriteRenderer->setSortingLayerName(ItemEffects::LayerOnGround(mTransform->position().y));
  _spriteRenderer->setSortingOrder(ItemEffects::kGroundItemOrder);
}

void Drug::OnTriggerEnter2D(eng::Collider2D& col) {
  if (picked_ || !col.gameObject().CompareTag(Tags::HeroLeg)) return;
  PickUp();
}

// Each step on its own, so that none can keep the next from running: the trigger goes off
// first (a failed step can never let the potion be collected twice), then the potion goes into
// the inventory and leaves the ground; the flight and the sound are decoration.
void Drug::PickUp() {
  picked_ = true;
  eng::Guarded(this, "PickUp: trigger", [this] {
    if (collider2D) collider2D->SetEnabled(false);
  });
  eng::Guarded(this, "PickUp: inventory", [this] {
    auto inventory = eng::SeamRef<PotionInventory>::Find();
    if (inventory) inventory->PickItem(id, 1);
  });
  eng::log::Event("pickup", {{"kind", "potion"}, {"value", std::to_string(id)}});
  const eng::Vec3 at = mTransform->position();
  eng::Guarded(this, "PickUp: remove", [this] { RemovePickup(); });
  eng::Guarded(this, "PickUp: flight", [this] { FlyToShop(); });
  eng::Guarded(this, "PickUp: sound", [this] { GameManager::PlaySound(sound); });
  ItemEffects::Sparkle(at);
}

void Drug::RemovePickup() {
  eng::Transform* holder = mTransform->parent();
  gameObject().world().Destroy(holder ? holder->gameObject() : gameObject());
}

// Only while the knapsack button is on screen; a hidden button takes no flight.
void Drug::FlyToShop() {
  eng::GameObject* button = eng::GameObject::Find(PlayHud::kShopButtonFullPath);
  if (!button) return;
  const eng::Vec3 at = mTransform->position();
  Tips::DrawImage(_sprite, {at.x, at.y}, TweenType::ToTarget, &button->transform());
}

}  // namespace wf
