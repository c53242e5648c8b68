/*
 * Tests the label that shows how many enemies are left. A fake manager stands in for the real one:
 * its child objects give the starting number, and Removed raises the event that carries later
 * numbers. The tests vary which of the two objects is created first, and check that the
 * subscription ends with the counter.
 */
#include "game/ui/UIEnemyCount.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Multicast.h"
#include "engine/core/Prefabs.h"
#include "engine/ui/Text.h"
#include "support/WorldFixture.h"

namespace wf {
namespace {

// An enemy manager with its placed enemies as children, telling its listeners of removals.
class FakeEnemyManager : public eng::Component, public LevelEnemies {
 public:
  void InitEnemy() override {}
  bool EnemyAllDead() override { return false; }
  eng::Subscription AddRemoveEnemyHandle(ChangeEnemy handler) override {
    // The returned subscription belongs to the caller, so the listener decides how long it stays
    // registered.
    return RemoveEnemyHandle.Subscribe(std::move(handler));
  }
  void Removed(int left) { RemoveEnemyHandle.Raise(this, "RemoveEnemyHandle", left); }
  eng::Multicast<int> RemoveEnemyHandle;
};

class UIEnemyCountTest : public test::WorldFixture {
 protected:
  FakeEnemyManager& Manager(int placed) {
    auto& manager = eng::GameObject::Create("EnemyManager").AddComponent<FakeEnemyManager>();
    // Being children of the manager is what makes these objects count: 12 of them give the
    // starting text "12".
    for (int i = 0; i < placed; ++i) eng::GameObject::Create("enemy", &manager.transform());
    return manager;
  }
  static UIEnemyCount& Counter() {
    return *eng::Prefabs::Instantiate(UIEnemyCount::kTemplate)
                .GetComponentInChildren<UIEnemyCount>();
  }
};

TEST_F(UIEnemyCountTest, ShowsThePlacedEnemiesAndThenWhatTheManagerReports) {
  FakeEnemyManager& manager = Manager(12);
  UIEnemyCount& counter = Counter();
  Frames(1);
  EXPECT_EQ(counter.enemyCountText->text(), "12");
  // The manager still has 12 children here, so "11" can only come from the reported number, not
  // from a recount.
  manager.Removed(11);
  EXPECT_EQ(counter.enemyCountText->text(), "11");
  manager.Removed(13);  // a summons joined, then one fell
  EXPECT_EQ(counter.enemyCountText->text(), "13");

  // The counter sits on a child object, so its parent is destroyed to take the whole instance
  // away.
  world().Destroy(counter.transform().parent()->gameObject());
  Frames(1);
  EXPECT_TRUE(manager.RemoveEnemyHandle.empty()) << "the counter stops listening when it goes";
  manager.Removed(5);  // and nothing faults
  EXPECT_FALSE(LogHas("fault"));
}

TEST_F(UIEnemyCountTest, ACounterEnabledBeforeTheManagerJoinsFindsItWhenItStarts) {
  UIEnemyCount& counter = Counter();
  FakeEnemyManager& manager = Manager(4);
  Frames(1);
  EXPECT_EQ(counter.enemyCountText->text(), "4");
  // Exactly one handler: looking for the manager more than once must not subscribe twice, or each
  // removal would be handled twice.
  EXPECT_EQ(manager.RemoveEnemyHandle.handlerCount(), 1u);
}

}  // namespace
}  // namespace wf
