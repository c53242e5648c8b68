/*
 * Publishes one registry of fighters and fills its lists. InitInstance has to run before
 * Instance() can find it. SpawnHeroFrom passes the hero through AddCharacter, then keeps handles
 * to it and its components for later readers.
 */
#include "game/level/CharacterManager.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Prefabs.h"
#include "game/actors/Actor.h"
#include "game/actors/Tags.h"

namespace wf {

CharacterManager* CharacterManager::Instance() {
  return _Instance.get();
}

void CharacterManager::Awake() {
  InitInstance();
}

void CharacterManager::OnDestroy() {
  characterList->clear();
}

void CharacterManager::InitInstance() {
  // Runs from both Awake and the level's set-up; the second call finds _Instance live and changes
  // nothing.
  if (_Instance) return;
  _Instance = this;
  ActorRegistry::current.Set(this);
}

eng::GameObject* CharacterManager::SpawnHeroFrom(const std::string& templatePath) {
  if (!eng::Prefabs::Exists(templatePath)) {
    eng::log::Error("no hero template '" + templatePath + "': the level runs without a hero");
    return nullptr;
  }
  heroPrefab = templatePath;
  eng::GameObject& hero =
      eng::Prefabs::Instantiate(heroPrefab, {heroSpawnPos.x, heroSpawnPos.y, 0});
  hero.setName(kHeroName);
  hero.SetActive(true);
  AddCharacter(hero);
  currentHero = &hero;
  currentHeroData = eng::ComponentOf<ACTHeroData>(&hero);
  currentACTHero = eng::ComponentOf<ACTHero>(&hero);
  return &hero;
}

void CharacterManager::AddCharacter(eng::GameObject& go) {
  characterList->push_back(&go);
  actorList->push_back(go.GetComponent<Actor>());
  // Whatever is not tagged Hero counts as an enemy, a boss included.
  if (!go.CompareTag(Tags::Hero)) enemyList->push_back(&go);
}

namespace {

void RemoveFirst(CharacterManager::ObjectList& list, const eng::GameObject& go) {
  // Erases one entry at most, so an object added twice stays listed once; an absent one changes
  // nothing.
  auto it = std::find_if(list.begin(), list.end(),
                         [&](const eng::ObjectRef& entry) { return entry == &go; });
  if (it != list.end()) list.erase(it);
}

}  // namespace

void CharacterManager::RemoveCharacter(eng::GameObject& go) {
  RemoveFirst(*characterList, go);
  if (go.CompareTag(Tags::Enemy)) RemoveFirst(*enemyList, go);
}

}  // namespace wf
