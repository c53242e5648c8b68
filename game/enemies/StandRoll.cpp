/*
 * Builds one snapshot of standing places per frame and answers each query with a prefix of it.
 * Before rebuilds through Read when the frame or the registry has changed; the returned span
 * points into the shared places_, so nothing is copied.
 */
#include "game/enemies/StandRoll.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "game/enemies/ACTEnemy.h"
#include "game/level/CharacterManager.h"

namespace wf {

std::span<const eng::Vec2> StandRoll::Before(const eng::GameObject& enemy) {
  CharacterManager* registry = CharacterManager::Instance();
  if (!registry) return {};
  if (registry_.get() != registry || frame_ != eng::Time::frameCount()) Read(*registry);
  auto it = std::find(listed_.begin(), listed_.end(), &enemy);
  size_t count = it == listed_.end() ? places_.size() : placesBefore_[it - listed_.begin()];
  return {places_.data(), count};
}

void StandRoll::Read(CharacterManager& registry) {
  registry_ = &registry;
  frame_ = eng::Time::frameCount();
  listed_.clear();
  placesBefore_.clear();
  places_.clear();
  for (const eng::ObjectRef& entry : registry.GetEnemyList()) {
    const eng::GameObject* other = entry.get();
    listed_.push_back(other);
    // Stored before the entry's own place, so a soldier is not in its own span. For living, dead,
    // living this gives 0, 1, 1, and the third sees one place.
    placesBefore_.push_back(places_.size());
    if (!other || !other->activeInHierarchy()) continue;
    const ACTEnemy* enemy = SoldierOf(listed_.size() - 1, entry);
    if (enemy && !enemy->isDead && !enemy->isChallenge)
      places_.push_back(other->transform().position().xy());
  }
}

const ACTEnemy* StandRoll::SoldierOf(size_t entry, const eng::ObjectRef& object) {
  if (soldiers_.size() <= entry) soldiers_.resize(entry + 1);
  auto& [seen, soldier] = soldiers_[entry];
  // Removals shift later entries to other slots, so the cached object is compared before its
  // soldier is reused.
  if (seen != object || !soldier || soldier->destroyRequested()) {
    seen = object;
    soldier = object->GetComponent<ACTEnemy>();
  }
  return soldier.get();
}

}  // namespace wf
