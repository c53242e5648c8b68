/*
 * Runs a cask from its place in the level to its drop. Start lists it with the item manager and
 * sorts its pictures, Breake switches the break animation on, and DestroyThis spawns the drop and
 * removes the cask. DestroyThis, ResetPos and RandPosX are registered by name, so they can be
 * called without a reference to this class.
 */
#include "game/items/Casks.h"

#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "game/common/GameLayers.h"
#include "game/common/GameSetting.h"
#include "game/items/ItemManager.h"

namespace wf {

Casks::Casks() {
  RegisterMethod(kDestroyThis, [this] { DestroyThis(); });
  RegisterMethod(kResetPos, [this] { ResetPos(); });
  RegisterMethod(kRandPosX, [this] { RandPosX(); });
}

void Casks::Awake() {
  mTransform = &transform();
  if (!_audioSource) _audioSource = gameObject().GetComponent<eng::AudioSource>();
}

void Casks::Start() {
  if (ItemManager* items = ItemManager::Instance()) items->AddCasksList(*this);
  SortByDepth();
}

// Casks at the front or back edge of the band draw in front of or behind the scenery; the
// others keep the template's sorting, which follows whoever walks past them.
void Casks::SortByDepth() {
  // Both limits count as edges: y -2.0 gives the foreground and -0.7 the background, while -1.5
  // gives no layer and leaves the pictures alone.
  const float y = mTransform->position().y;
  const char* layer = y <= kFrontToY    ? GameLayers::kForeGround
                      : y >= kBackFromY ? GameLayers::kBackGround
                                        : nullptr;
  if (!layer) return;
  for (eng::SpriteRenderer* sprite : gameObject().GetComponentsInChildren<eng::SpriteRenderer>()) {
    sprite->setSortingLayerName(layer);
  }
}

void Casks::Breake() {
  // Further blows during the break animation end here, so neither the animation nor the sound is
  // started again.
  if (isBreake) return;
  isBreake = true;
  eng::log::Event("cask.break");
  if (auto* animation = gameObject().GetComponent<eng::Animator>()) animation->SetEnabled(true);
  if (_audioSource && GameSetting::isSound) _audioSource->Play();
}

void Casks::DestroyThis() {
  if (ItemManager* items = ItemManager::Instance()) {
    // The drop takes the cask's position, so it is made before the cask is destroyed.
    items->SpawnRandomItem(mTransform->position(), true);
  }
  eng::World& world = gameObject().world();
  if (auto* animation = gameObject().GetComponent<eng::Animator>()) world.Destroy(*animation);
  if (auto* box = gameObject().GetComponent<eng::BoxCollider2D>()) world.Destroy(*box);
  world.Destroy(gameObject());
}

void Casks::ResetPos() {
  const auto* first = gameObject().GetComponentInChildren<eng::SpriteRenderer>(true);
  const bool behind = first && first->sortingLayerName() == GameLayers::kBackGround;
  const eng::Vec3 pos = mTransform->position();
  // A first picture in the back layer sends the cask to y -0.8; another layer, or no picture at
  // all, to -2.1.
  mTransform->setPosition({pos.x, behind ? kResetBackY : kResetFrontY, 0});
}

void Casks::RandPosX() {
  ResetPos();
  // The upper bound of Range is exclusive, so the + 1 lets x reach 24. The y read here is the one
  // ResetPos has just set.
  mTransform->setPosition(
      {static_cast<float>(eng::Random::Range(0, kRandomXMax + 1)), mTransform->position().y, 0});
}

}  // namespace wf
