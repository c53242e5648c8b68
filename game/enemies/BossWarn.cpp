/*
 * Looks its child up once on waking; each warning then switches that child on, if found, and plays
 * the sound regardless.
 */
#include "game/enemies/BossWarn.h"

#include "engine/audio/AudioClip.h"
#include "engine/core/Transform.h"
#include "game/level/GameManager.h"

namespace wf {

void BossWarn::Awake() {
  _Instance = this;
  if (eng::Transform* child = transform().Find(kWarnChild)) bossWarn = &child->gameObject();
}

void BossWarn::ShowWarn() {
  if (bossWarn) bossWarn->SetActive(true);
  GameManager::PlaySound(sound_bossWarn);
}

}  // namespace wf
