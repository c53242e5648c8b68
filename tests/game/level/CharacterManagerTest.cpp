/*
 * Tests a registry of the level's characters on live game objects: spawning a hero from a prefab,
 * filing added objects into lists, and holding the shared instance. A hero prefab is registered
 * during static initialisation, so the spawn test doesn't depend on the game's own template. The
 * tests get a registry from the fixture's Make and tagged objects from its Character, then compare
 * list sizes, order and pointers. Those that destroy an object run one frame before they look at
 * the outcome.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Prefabs.h"
#include "game/actors/Actor.h"
#include "game/hero/ACTHero.h"
#include "game/hero/ACTHeroData.h"
#include "game/level/CharacterManager.h"
#include "game/prefabs/TestFighter.h"
#include "support/WorldFixture.h"

namespace {

constexpr const char* kStandInHero = "Prefabs/Test/StandInHero";

// The variable exists for its initialiser, which runs the registration before the tests start. The
// builder adds the fighter's parts first, then the Actor.
const bool standInRegistered = eng::Prefabs::Register(kStandInHero, [](eng::GameObject& root) {
  wf::TestFighter::BuildParts(root, wf::TestFighter::Side::Hero);
  root.AddComponent<wf::Actor>();
});

class Registry : public test::WorldFixture {
 protected:
  wf::CharacterManager& Make(const char* name = "CharacterManager") {
    return eng::GameObject::Create(name).AddComponent<wf::CharacterManager>();
  }
  // The tag is set here, before a test passes the object to AddCharacter, because the lists are
  // filled by tag. Passing false for withActor gives an object without an Actor, which the actor
  // list must still count.
  eng::GameObject& Character(const char* name, const char* tag, bool withActor = true) {
    auto& o = eng::GameObject::Create(name);
    o.setTag(tag);
    if (withActor) o.AddComponent<wf::Actor>();
    return o;
  }
};

TEST_F(Registry, SpawnedHeroStandsAtItsPlaceNamedAndRegistered) {
  wf::CharacterManager& registry = Make();
  eng::GameObject* hero = registry.SpawnHeroFrom(kStandInHero);
  ASSERT_NE(hero, nullptr);
  EXPECT_EQ(hero->name(), "Hero");
  EXPECT_TRUE(hero->activeSelf());
  EXPECT_EQ(hero->transform().position(), (eng::Vec3{-3.28f, -1.25f, 0}));
  EXPECT_EQ(registry.currentHero, hero);
  EXPECT_FALSE(registry.currentACTHero);  // a plain fighter: no hero components
  EXPECT_FALSE(registry.currentHeroData);
  EXPECT_EQ(registry.heroPrefab, kStandInHero);
  ASSERT_EQ(registry.GetCharacterList().size(), 1u);
  EXPECT_EQ(registry.GetActorLsit().size(), 1u);
  EXPECT_TRUE(registry.GetEnemyList().empty());
  EXPECT_EQ(eng::GameObject::Find("Hero"), hero);
}

TEST_F(Registry, MissingHeroTemplateIsLoggedAndSkipped) {
  wf::CharacterManager& registry = Make();
  EXPECT_EQ(registry.SpawnHeroFrom("Prefabs/Role/Nobody"), nullptr);
  EXPECT_TRUE(LogHas("error"));
  EXPECT_TRUE(LogHas("Prefabs/Role/Nobody"));
  EXPECT_TRUE(registry.GetCharacterList().empty());
  EXPECT_FALSE(registry.currentHero);
}

TEST_F(Registry, SpawnHeroUsesTheGamesHeroTemplateWhenThereIsOne) {
  wf::CharacterManager& registry = Make();
  eng::GameObject* hero = registry.SpawnHero();
  // Whether the game's template is registered depends on what is built into the test program, so
  // both outcomes are accepted: a complete hero, or null with the template's name in the log.
  if (eng::Prefabs::Exists(wf::CharacterManager::kHeroTemplate)) {
    ASSERT_NE(hero, nullptr);
    EXPECT_EQ(hero->name(), "Hero");
    EXPECT_EQ(registry.heroPrefab, "Prefabs/Role/Hero");
    EXPECT_EQ(registry.currentACTHero, hero->GetComponent<wf::ACTHero>());
    EXPECT_EQ(registry.currentHeroData, hero->GetComponent<wf::ACTHeroData>());
    EXPECT_TRUE(registry.currentACTHero);
    EXPECT_TRUE(registry.currentHeroData);
  } else {
    EXPECT_EQ(hero, nullptr);
    EXPECT_TRUE(LogHas("Prefabs/Role/Hero"));
  }
  EXPECT_FALSE(LogHas("fault"));
}

TEST_F(Registry, ListsSortCharactersByTag) {
  wf::CharacterManager& registry = Make();
  auto& hero = Character("hero", "Hero");
  auto& enemy = Character("enemy", "Enemy");
  auto& boss = Character("boss", "Boss");
  // Tagged as an enemy but without an Actor, so it lands in the enemy list and leaves an empty
  // fourth entry in the actor list.
  auto& prop = Character("prop", "Enemy", false);
  for (eng::GameObject* o : {&hero, &enemy, &boss, &prop}) registry.AddCharacter(*o);

  ASSERT_EQ(registry.GetCharacterList().size(), 4u);
  EXPECT_EQ(registry.GetCharacterList()[0], &hero);
  // "Enemy" and "Boss" both count as enemies, giving enemy, boss and prop in the order they were
  // added.
  ASSERT_EQ(registry.GetEnemyList().size(), 3u);
  EXPECT_EQ(registry.GetEnemyList()[0], &enemy);
  EXPECT_EQ(registry.GetEnemyList()[1], &boss);
  ASSERT_EQ(registry.GetActorLsit().size(), 4u);
  EXPECT_EQ(registry.GetActorLsit()[1], enemy.GetComponent<wf::Actor>());
  EXPECT_FALSE(registry.GetActorLsit()[3]);  // no actor: an empty entry

  // Only "Enemy" leaves the enemy list here; the actor list keeps everyone.
  registry.RemoveCharacter(enemy);
  registry.RemoveCharacter(boss);
  EXPECT_EQ(registry.GetCharacterList().size(), 2u);
  // Of three entries only enemy went, so boss moves up to index 0 with prop behind it. The removed
  // boss is still listed here, although the character list fell from four to two.
  ASSERT_EQ(registry.GetEnemyList().size(), 2u);
  EXPECT_EQ(registry.GetEnemyList()[0], &boss);
  EXPECT_EQ(registry.GetActorLsit().size(), 4u);
}

TEST_F(Registry, DestroyedEntriesStayCountedAndReadEmpty) {
  wf::CharacterManager& registry = Make();
  auto& enemy = Character("enemy", "Enemy");
  registry.AddCharacter(enemy);
  world().Destroy(enemy);
  Frames(1);
  // Destroying an object doesn't shrink the lists, so their size is not the number of living
  // enemies, and an entry has to be tested before use.
  ASSERT_EQ(registry.GetEnemyList().size(), 1u);
  EXPECT_FALSE(registry.GetEnemyList()[0]);
  EXPECT_FALSE(registry.GetActorLsit()[0]);
}

TEST_F(Registry, EnemyListIsSharedNotCopied) {
  wf::CharacterManager& registry = Make();
  // Taken while the list is still empty: a copy would stay at size 0 after the addition below.
  auto shared = registry.ShareEnemyList();
  registry.AddCharacter(Character("enemy", "Enemy"));
  EXPECT_EQ(shared->size(), 1u);
  EXPECT_EQ(&registry.GetEnemyList(), shared.get());
}

TEST_F(Registry, FirstLiveRegistryStaysTheInstance) {
  wf::CharacterManager& first = Make("first");
  wf::CharacterManager& second = Make("second");
  EXPECT_EQ(wf::CharacterManager::Instance(), &first);
  // An explicit call doesn't displace a live instance either. The same call succeeds further down,
  // once the first registry is destroyed and the place is vacant.
  second.InitInstance();
  EXPECT_EQ(wf::CharacterManager::Instance(), &first);
  world().Destroy(first.gameObject());
  Frames(1);
  EXPECT_EQ(wf::CharacterManager::Instance(), nullptr);  // no search for another
  second.InitInstance();
  EXPECT_EQ(wf::CharacterManager::Instance(), &second);
}

}  // namespace
