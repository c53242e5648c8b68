/*
 * Checks the object pool in a live test world: spawning by template name, reuse of despawned
 * instances, preloading, refusal of bad requests, and what is left when an instance or the pool
 * itself is destroyed. Two templates are registered during static initialisation, and SetUp gives
 * each test a pool object of its own. The in-use and kept counts show the pool's bookkeeping,
 * while a component that counts its callbacks tells a reused instance from a new one.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Fault.h"
#include "engine/core/GameObject.h"
#include "engine/core/Prefabs.h"
#include "engine/core/World.h"
#include "engine/pool/ObjectPool.h"
#include "support/WorldFixture.h"

namespace {

// Counts its callbacks, so reuse shows as a second OnEnable without a second Awake.
class Lives : public eng::Component {
 public:
  void Awake() override { ++awakes; }
  void OnEnable() override {
    ++enables;
    // Recorded during the callback itself: reading the position after Spawn returns could not show
    // whether it was set before or after activation.
    placeAtEnable = transform().position();
  }
  int awakes = 0;
  int enables = 0;
  eng::Vec3 placeAtEnable;
};

// The bool exists so that its initialiser runs the registrations once, before the tests start.
const bool registered = [] {
  eng::Prefabs::Register("Test/Pool/coin", [](eng::GameObject& root) {
    root.AddComponent<Lives>();
    eng::GameObject::Create("sprite", &root.transform());
  });
  eng::Prefabs::Register("Test/Pool/bomb",
                         [](eng::GameObject& root) { root.AddComponent<Lives>(); });
  return true;
}();

class Pool : public test::WorldFixture {
 protected:
  void SetUp() override {
    WorldFixture::SetUp();
    pool = &eng::GameObject::Create("pool").AddComponent<eng::ObjectPool>();
  }
  // Borrowed from the pool's game object, so it must not be used once that object is destroyed, as
  // the last test does.
  eng::ObjectPool* pool = nullptr;
};

TEST_F(Pool, SpawnsAnInstanceAtThePlaceAndTurnAsked) {
  auto& coin = pool->Spawn("Test/Pool/coin", {1, 2, 0}, {0, 180, 0});
  EXPECT_EQ(coin.transform().position(), (eng::Vec3{1, 2, 0}));
  EXPECT_EQ(coin.transform().eulerAngles(), (eng::Vec3{0, 180, 0}));
  EXPECT_TRUE(coin.activeInHierarchy());
  EXPECT_EQ(coin.transform().parent(), nullptr);
  EXPECT_TRUE(pool->Owns(coin));
  EXPECT_EQ(pool->CountInUse("Test/Pool/coin"), 1);
}

TEST_F(Pool, ReusesADespawnedInstanceOfTheSameTemplateOnly) {
  auto& first = pool->Spawn("Test/Pool/coin", {1, 0, 0});
  ASSERT_TRUE(pool->Despawn(first));
  EXPECT_FALSE(first.activeSelf());
  EXPECT_EQ(pool->CountKept("Test/Pool/coin"), 1);

  // Asked for while a coin lies kept, so a pool that ignored the template would hand out that coin
  // here.
  auto& bomb = pool->Spawn("Test/Pool/bomb", {0, 0, 0});
  EXPECT_NE(&bomb, &first);
  auto& again = pool->Spawn("Test/Pool/coin", {5, -1, 0});
  EXPECT_EQ(&again, &first);
  auto& lives = *again.GetComponent<Lives>();
  EXPECT_EQ(lives.awakes, 1);
  // One enable from each Spawn of this instance; the Despawn between them switched it off without
  // destroying it.
  EXPECT_EQ(lives.enables, 2);
  EXPECT_EQ(lives.placeAtEnable, (eng::Vec3{5, -1, 0}));  // placed before it wakes up again
  EXPECT_EQ(pool->CountKept("Test/Pool/coin"), 0);

  auto& second = pool->Spawn("Test/Pool/coin", {0, 0, 0});
  EXPECT_NE(&second, &first);  // the one kept is in use again
  EXPECT_EQ(pool->CountInUse("Test/Pool/coin"), 2);
}

TEST_F(Pool, ForgetsInstancesTheGameDestroys) {
  auto& coin = pool->Spawn("Test/Pool/coin", {0, 0, 0});
  world().Destroy(coin);
  Frames(1);
  EXPECT_EQ(pool->CountInUse("Test/Pool/coin"), 0);
  auto& fresh = pool->Spawn("Test/Pool/coin", {0, 0, 0});
  EXPECT_TRUE(fresh.activeSelf());
  EXPECT_EQ(pool->CountInUse("Test/Pool/coin"), 1);
}

TEST_F(Pool, PreloadedInstancesAreHandedOutFirst) {
  pool->Preload("Test/Pool/coin", 3);
  EXPECT_EQ(pool->CountKept("Test/Pool/coin"), 3);
  // Taken after the preload, so an unchanged count shows that the three spawns created no objects.
  size_t objects = world().objectCount();
  for (int i = 0; i < 3; ++i) pool->Spawn("Test/Pool/coin", {float(i), 0, 0});
  EXPECT_EQ(world().objectCount(), objects);
  EXPECT_EQ(pool->CountInUse("Test/Pool/coin"), 3);
}

TEST_F(Pool, BadRequestsAreFaultsOrLoggedRefusals) {
  EXPECT_THROW(pool->Spawn("Test/Pool/none", {0, 0, 0}), eng::Fault);
  auto& stranger = eng::GameObject::Create("stranger");
  EXPECT_FALSE(pool->Despawn(stranger));
  EXPECT_TRUE(stranger.activeSelf());
  EXPECT_TRUE(LogHas("was not spawned by the pool"));
  auto& coin = pool->Spawn("Test/Pool/coin", {0, 0, 0});
  EXPECT_TRUE(pool->Despawn(coin));
  EXPECT_TRUE(pool->Despawn(coin));  // twice is harmless
  // Still one: an instance kept twice could be handed to two callers at once.
  EXPECT_EQ(pool->CountKept("Test/Pool/coin"), 1);
}

TEST_F(Pool, KeptInstancesGoWithThePoolAndThoseInUseStay) {
  auto& kept = pool->Spawn("Test/Pool/coin", {0, 0, 0});
  auto& used = pool->Spawn("Test/Pool/coin", {0, 0, 0});
  pool->Despawn(kept);
  // These references can be tested after the objects are gone, which the plain C++ references
  // above cannot.
  eng::ObjectRef keptRef = &kept;
  eng::ObjectRef usedRef = &used;
  world().Destroy(pool->gameObject());
  Frames(1);
  EXPECT_FALSE(keptRef);
  EXPECT_TRUE(usedRef);
}

}  // namespace
