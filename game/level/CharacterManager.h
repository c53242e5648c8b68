#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/ComponentOf.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "game/actors/ActorRegistry.h"

namespace wf {

class Actor;
class ACTHero;
class ACTHeroData;

// The registry of a level's fighters: every character object, the enemies, and every actor
// component, plus the hero it spawns. The lists hold weak handles; an entry whose object was
// destroyed stays until it is removed and reads as empty, so every reader skips empty entries.
class CharacterManager : public eng::Component, public ActorRegistry {
 public:
  using ObjectList = std::vector<eng::ObjectRef>;

  static constexpr const char* kHeroTemplate = "Prefabs/Role/Hero";
  static constexpr const char* kHeroName = "Hero";

  // The registry set by InitInstance; nullptr when there is none. No search.
  static CharacterManager* Instance();

  void Awake() override;
  void OnDestroy() override;

  // Becomes the registry unless a live one exists already.
  void InitInstance();
  // Builds the hero from its template at heroSpawnPos, names and registers it. Without a hero
  // template the error is logged and nullptr returned.
  eng::GameObject* SpawnHero() { return SpawnHeroFrom(kHeroTemplate); }
  // The same from another template (tests, tools).
  eng::GameObject* SpawnHeroFrom(const std::string& templatePath);
  void AddCharacter(eng::GameObject& go);
  // Drops go from the characters; from the enemies only when it is tagged "Enemy" (a boss
  // leaves the enemy list through the enemy manager). The actor list keeps every entry.
  void RemoveCharacter(eng::GameObject& go);

  // The live lists, not copies.
  ObjectList& GetCharacterList() { return *characterList; }
  ObjectList& GetEnemyList() { return *enemyList; }
  ActorList& GetActorLsit() override { return *actorList; }
  // The enemy list itself, for a manager that keeps sharing it beyond one call.
  std::shared_ptr<ObjectList> ShareEnemyList() { return enemyList; }

  std::string heroPrefab;
  eng::Vec2 heroSpawnPos{-3.28f, -1.25f};
  eng::ObjectRef currentHero;
  // The hero's vital stats and actor; read them where their headers are included.
  eng::ComponentOf<ACTHeroData> currentHeroData;
  eng::ComponentOf<ACTHero> currentACTHero;

 private:
  static inline eng::Ref<CharacterManager> _Instance;

  std::shared_ptr<ObjectList> characterList = std::make_shared<ObjectList>();
  std::shared_ptr<ObjectList> enemyList = std::make_shared<ObjectList>();
  std::shared_ptr<ActorList> actorList = std::make_shared<ActorList>();
};

}  // namespace wf
