/*
 * Checks that SpawnManager hands out active pooled objects at the requested position and rotation,
 * that the newest spawner becomes the shared instance, and that a missing pool or an unknown
 * prefab path raises eng::Fault. Make puts the spawner and, if asked, its pool on one object.
 */
#include <gtest/gtest.h>

#include "engine/core/Fault.h"
#include "engine/core/GameObject.h"
#include "engine/core/Prefabs.h"
#include "engine/pool/ObjectPool.h"
#include "game/level/SpawnManager.h"
#include "support/WorldFixture.h"

namespace {

constexpr const char* kDrop = "Prefabs/Test/SpawnedDrop";

// Registered during static initialisation, so the path is known before a test body asks for it.
const bool dropRegistered = eng::Prefabs::Register(kDrop, [](eng::GameObject&) {});

class Spawner : public test::WorldFixture {
 protected:
  wf::SpawnManager& Make(bool withPool = true) {
    auto& o = eng::GameObject::Create("SpawnManager");
    auto& spawner = o.AddComponent<wf::SpawnManager>();
    if (withPool) spawner.myPool = &o.AddComponent<eng::ObjectPool>();
    return spawner;
  }
};

TEST_F(Spawner, SpawnsActiveInstancesFromThePoolWhereAsked) {
  wf::SpawnManager& spawner = Make();
  eng::GameObject& drop = spawner.SpawnOne(kDrop, {2, -1, 0}, {0, 0, 90});
  EXPECT_TRUE(drop.activeInHierarchy());
  EXPECT_EQ(drop.transform().position(), (eng::Vec3{2, -1, 0}));
  EXPECT_EQ(drop.transform().eulerAngles(), (eng::Vec3{0, 0, 90}));
  EXPECT_TRUE(spawner.myPool->Owns(drop));
  // The first drop is still in use here, so the pool has to supply a different object.
  eng::GameObject& plain = spawner.SpawnOne(kDrop);
  EXPECT_EQ(plain.transform().position(), (eng::Vec3{0, 0, 0}));
  EXPECT_NE(&plain, &drop);
}

TEST_F(Spawner, LatestSpawnerTakesTheRole) {
  wf::SpawnManager& first = Make();
  EXPECT_EQ(wf::SpawnManager::Instance(), &first);
  wf::SpawnManager& second = Make();
  EXPECT_EQ(wf::SpawnManager::Instance(), &second);
  // InitInstance takes the role back even though the second spawner still exists.
  first.InitInstance();
  EXPECT_EQ(wf::SpawnManager::Instance(), &first);
}

TEST_F(Spawner, SpawningWithoutAPoolIsAFaultNotACrash) {
  wf::SpawnManager& spawner = Make(false);
  EXPECT_THROW(spawner.SpawnOne(kDrop), eng::Fault);
  wf::SpawnManager& pooled = Make();
  EXPECT_THROW(pooled.SpawnOne("Prefabs/Test/NoSuchDrop"), eng::Fault);
}

}  // namespace
