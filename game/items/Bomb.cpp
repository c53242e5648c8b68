/*
 * Plays the fuse sound when the bomb starts, and on Breake replaces the bomb with a blast at the
 * same place, with a sound and a camera shake. Awake has to run first, because the other steps use
 * the transform and sprite it looks up.
 */
#include "game/items/Bomb.h"

#include "engine/audio/AudioClip.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Prefabs.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/render/SpriteRenderer.h"
#include "game/actors/Explosion.h"
#include "game/common/GameLayers.h"
#include "game/level/GameManager.h"
#include "game/level/MainCamera.h"

namespace wf {

Bomb::Bomb() {
  RegisterMethod(kBreake, [this] { Breake(); });
}

void Bomb::Awake() {
  mTransform = &transform();
  _spriteRenderer = gameObject().GetComponent<eng::SpriteRenderer>();
  if (!sound_bomb) sound_bomb = eng::AudioClip::Load(kBombClip);
  if (!sound_fuse) sound_fuse = eng::AudioClip::Load(kFuseClip);
}

void Bomb::Start() {
  if (_spriteRenderer) {
    const bool behind = mTransform->position().y > Explosion::kBackLayerAboveY;
    _spriteRenderer->setSortingLayerName(behind ? GameLayers::kBackGround
                                                : GameLayers::kForeGround);
  }
  GameManager::PlaySound(sound_fuse);
}

void Bomb::Breake() {
  // Breake can be called by name or directly; the flag is set before any effect, so a repeated
  // call makes no second blast.
  if (burst_) return;
  burst_ = true;
  GameManager::PlaySound(sound_bomb);
  const eng::Vec3 at = mTransform->position();
  eng::log::Event("bomb");
  eng::GameObject& blast = eng::Prefabs::Instantiate(explosion, at);
  // The blast is drawn at the bomb's depth; if either sprite is missing it keeps its template's
  // layer.
  if (auto* sprite = blast.GetComponent<eng::SpriteRenderer>(); sprite && _spriteRenderer) {
    sprite->setSortingLayerName(_spriteRenderer->sortingLayerName());
  }
  if (MainCamera* camera = MainCamera::Instance()) camera->Shake();
  gameObject().world().Destroy(gameObject());
}

}  // namespace wf
