/*
 * Tests what lies on the ground in a level: coins, casks and their drops, bombs and potions. Items
 * are spawned through ItemManager or a prefab, the world is stepped, and the results are read from
 * the hero's data, the log and the objects left over. The hero waits at kAside until a test moves
 * it onto an item, since contact is what collects. Potions go to a FakeInventory in place of the
 * knapsack, so a test can count them and make the pickup fail. One step is 0.02 s.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "ItemsFixture.h"
#include "engine/core/Prefabs.h"
#include "engine/core/Random.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "game/actors/Actor.h"
#include "game/actors/QuilmAnimation.h"
#include "game/common/PlayHud.h"
#include "game/items/Bomb.h"
#include "game/items/Coin.h"
#include "game/items/Drug.h"
#include "game/items/DrugEffect.h"
#include "game/prefabs/TestFighter.h"
#include "game/ui/UIPackWindow.h"

namespace wf::testing {
namespace {

// An enemy that only counts the blows it takes.
class CountingEnemy : public Actor {
 public:
  // A blow lands in one of the two counters by its kind; a bomb's blast is expected in `big`.
  int normal = 0;
  int big = 0;

 protected:
  void OnTakeDamage(eng::GameObject&, int) override { ++normal; }
  void OnTakeBigDamage(eng::GameObject& attacker, int val) override {
    ++big;
    // The base handling runs as well, so the enemy reacts to the blast as an actor would and is
    // still counted once.
    Actor::OnTakeBigDamage(attacker, val);
  }
};

class ItemsTest : public ItemsFixture {
 protected:
  // The hero stands well away from where the tests drop things, unless a test moves it.
  void SetUp() override {
    ItemsFixture::SetUp();
    StartItemsLevel();
    // The level must be started before the hero can be placed, and the step lets the new position
    // take effect before anything is dropped.
    PutHero(kAside);
    Steps(1);
  }
  static constexpr eng::Vec3 kAside{14, -0.6f, 0};

  FakeInventory& Inventory() {
    if (!inventory_) {
      // The play scene's own pack page steps aside for the stand-in.
      if (UIPackWindow* pack = UIPackWindow::Instance()) pack->gameObject().SetActive(false);
      inventory_ = &eng::GameObject::Create("Knapsack").AddComponent<FakeInventory>();
    }
    return *inventory_;
  }
  int Money() { return GameManager::Instance()->myMoney; }

 private:
  FakeInventory* inventory_ = nullptr;
};

struct SettleCase {
  const char* name;
  eng::Vec3 spawned;
  eng::Vec3 settled;
};

TEST_F(ItemsTest, ACoinSettlesWithinTheCamerasReachAndTheGroundBand) {
  // The settled place is a clamp: x to -4..21, y to -2..-0.5, and z always 0. So {25, -1, 0}
  // becomes {21, -1, 0}, and only the coordinate out of range moves.
  const SettleCase cases[] = {
      {"beyond the right limit", {25, -1, 0}, {21, -1, 0}},
      {"beyond the left limit", {-9, -1, 0}, {-4, -1, 0}},
      {"below the band", {5, -3, 0}, {5, -2, 0}},
      {"above the band", {5, 0.4f, 0}, {5, -0.5f, 0}},
      {"off the plane", {5, -1.2f, 2}, {5, -1.2f, 0}},
  };
  for (const SettleCase& c : cases) {
    SCOPED_TRACE(c.name);
    eng::GameObject& coin = Items().SpawnCoin(c.spawned, 5);
    // The coin is moved in the step after it is spawned, not by SpawnCoin itself.
    Steps(1);
    const eng::Vec3 at = coin.transform().position();
    EXPECT_FLOAT_EQ(at.x, c.settled.x);
    EXPECT_FLOAT_EQ(at.y, c.settled.y);
    EXPECT_FLOAT_EQ(at.z, c.settled.z);
    EXPECT_EQ(coin.RequireComponent<Coin>().addValue, 5);
    world().Destroy(coin);
  }
}

TEST_F(ItemsTest, TheHerosFeetPutACoinInThePurse) {
  const int before = Money();
  Items().SpawnCoin({8, -1.25f, 0}, 7);
  // With the hero at x 14 the coin at x 8 must stay, which shows that it is contact and not time
  // that collects it.
  Steps(2);
  EXPECT_EQ(CountOf<Coin>(), 1);
  PutHero({8, -1.25f, 0});
  Steps(3);
  EXPECT_EQ(Money(), before + 7);
  EXPECT_EQ(CountOf<Coin>(), 0);
  EXPECT_EQ(LogCount("pickup kind=coin value=7"), 1);
  EXPECT_GE(CountOf<QuilmAnimation>(), 1) << "the pickup sparkles";
}

TEST_F(ItemsTest, ACaskHitTwiceBreaksOnceAndLeavesOneDrop) {
  eng::GameObject& object = eng::Prefabs::Instantiate(Casks::kTemplate, {6, -1.1f, 0});
  Casks& cask = object.RequireComponent<Casks>();
  Steps(1);
  ASSERT_FALSE(Items().GetCasksList().empty());
  EXPECT_EQ(Items().GetCasksList().back().get(), &cask);
  cask.Breake();
  // Called before any step, so the second hit comes while the first break is still under way and
  // must not start another.
  cask.Breake();
  Steps(50);  // the break animation ends in half a second
  EXPECT_EQ(LogCount("cask.break"), 1);
  EXPECT_EQ(CountOf<Casks>(), 0);
  EXPECT_EQ(CountOf<Bomb>() + CountOf<Drug>(), 1);
  // The list keeps an entry for the destroyed cask, and get() then returns null. Code that walks
  // the list has to check for that.
  EXPECT_EQ(Items().GetCasksList().back().get(), nullptr) << "a broken cask reads as empty";
}

TEST_F(ItemsTest, HalfTheDropsAreBombsAndThePotionsComeAlike) {
  // The fixed seed makes the draws the same on each run, so the tolerances cannot fail by chance.
  eng::Random::Seed(2024);
  constexpr int kBreaks = 2000;
  int bombs = 0;
  std::map<int, int> potions;
  for (int i = 0; i < kBreaks; ++i) {
    eng::GameObject& drop = Items().SpawnRandomItem({40, -1, 0}, true);
    if (drop.GetComponent<Bomb>()) {
      ++bombs;
    } else {
      // The Drug sits on a child of the drop and may be inactive, so the search includes inactive
      // objects.
      ++potions[drop.GetComponentInChildren<Drug>(true)->id];
    }
    // No step runs in this loop, so a deferred destroy would let 2000 drops pile up.
    world().DestroyImmediate(drop);
  }
  EXPECT_NEAR(bombs, kBreaks / 2, 100);
  ASSERT_EQ(potions.size(), ItemManager::kPotionIds.size());
  for (const auto& [id, count] : potions) {
    // About 1000 drops are potions, shared among six ids, which gives some 167 each with 50
    // allowed either way.
    EXPECT_NEAR(count, (kBreaks - bombs) / 6, 50) << id;
  }
  // A drop that may not be a bomb never is.
  for (int i = 0; i < 200; ++i) {
    eng::GameObject& drop = Items().SpawnRandomItem({40, -1, 0}, false);
    EXPECT_EQ(drop.GetComponent<Bomb>(), nullptr);
    world().DestroyImmediate(drop);
  }
}

TEST_F(ItemsTest, AHeroStandingOnAFreshPotionCollectsItOnlyAFifthOfASecondLater) {
  FakeInventory& inventory = Inventory();
  PutHero({8, -1.25f, 0});
  Steps(1);
  Items().SpwanItem({8, -1.25f, 0}, 0);
  // The hero already stands on the spot, so the contact exists from the start and only the delay
  // of 0.2 s holds the pickup back.
  Steps(6);  // 0.12 s
  EXPECT_TRUE(inventory.picked.empty());
  EXPECT_EQ(CountOf<Drug>(), 1);
  Steps(6);  // 0.24 s
  ASSERT_EQ(inventory.picked.size(), 1u);
  EXPECT_EQ(inventory.picked[0], ItemManager::kPotionIds[0]);
  EXPECT_EQ(inventory.counts, 1);
  EXPECT_EQ(LogCount("pickup kind=potion value=3001"), 1);
  // The potion is noted first, and its objects are gone a step later.
  Steps(1);
  EXPECT_EQ(CountOf<Drug>(), 0);
  EXPECT_EQ(world().Find("drug_3001"), nullptr) << "the holder goes with the potion";
}

struct LayerCase {
  float y;
  const char* layer;
};

TEST_F(ItemsTest, APotionDrawsBehindTheBandNearItsFarEdgeAndInFrontElsewhere) {
  const LayerCase cases[] = {
      {-0.5f, "BackGround"}, {-0.6f, "BackGround"}, {-0.61f, "ForeGround"}, {-1.9f, "ForeGround"}};
  for (const LayerCase& c : cases) {
    SCOPED_TRACE(c.y);
    eng::GameObject& holder = Items().SpwanItem({3, c.y, 0}, 2);
    Steps(1);
    auto& sprite = *holder.GetComponentInChildren<eng::SpriteRenderer>();
    EXPECT_EQ(sprite.sortingLayerName(), c.layer);
    EXPECT_EQ(sprite.sortingOrder(), 3);
    world().Destroy(holder);
  }
}

TEST_F(ItemsTest, ABombsBlastKnocksBackTheHeroAndEnemiesAlike) {
  PutHero({8, -1.25f, 0});
  eng::GameObject& enemy =
      eng::Prefabs::Build("enemy",
                          [](eng::GameObject& root) {
                            TestFighter::BuildParts(root, TestFighter::Side::Enemy);
                            root.AddComponent<CountingEnemy>();
                          },
                          {8.8f, -1.25f, 0});
  Steps(1);
  const int hp = Data().GetHP();
  // The bomb lies midway between the hero at 8 and the enemy at 8.8, so both are 0.4 from it.
  eng::Prefabs::Instantiate(ItemManager::kBombTemplate, {8.4f, -1.25f, 0});
  Steps(60);  // the fuse burns for 1.6 s
  EXPECT_EQ(LogCount(" bomb\n"), 0);
  EXPECT_EQ(Data().GetHP(), hp);
  // The first 60 steps make 1.2 s, short of the fuse; these bring it to 2.4 s, past the blast and
  // the bomb's removal.
  Steps(60);
  EXPECT_EQ(CountOf<Bomb>(), 0);
  EXPECT_EQ(LogCount(" bomb\n"), 1);
  EXPECT_LT(Data().GetHP(), hp);
  EXPECT_EQ(enemy.RequireComponent<CountingEnemy>().big, 1)
      << "once, though it stands in the blast";
}

TEST_F(ItemsTest, ADrunkPotionsGlowRisesAndFadesForASecondAndIsGone) {
  eng::GameObject& glow =
      eng::Prefabs::Instantiate(DrugEffect::kTemplateFolder + std::string("3004"), {5, -1, 0});
  // A Ref reads as false once its object is destroyed. The plain references `glow` and `sprite` do
  // not notice, so they must not be used after the last steps.
  eng::Ref<eng::GameObject> alive(&glow);
  auto& sprite = *glow.GetComponent<eng::SpriteRenderer>();
  EXPECT_EQ(sprite.GetSpriteName(), "Sprites/Items/3004");
  Steps(48);  // 0.96 s
  ASSERT_TRUE(alive);
  // It started at y -1, so it has risen about two units in just under a second.
  EXPECT_NEAR(glow.transform().position().y, 1, 0.1f);
  EXPECT_NEAR(sprite.GetColor().a, 0.2f, 0.05f);
  // 52 steps in all, or 1.04 s: just past the second the glow lives.
  Steps(4);
  EXPECT_FALSE(alive);
}

// The trigger goes off first, then the inventory, then the holder: a step that fails never
// keeps the potion on the ground to be collected again. Its icon flies to the knapsack button
// while that is on screen.
struct MendCase {
  const char* name;
  bool withHolder;
  bool inventoryFails;
  bool buttonHidden;
};

TEST_F(ItemsTest, APotionIsCollectedOnceWhateverStepOfThePickupFails) {
  const MendCase cases[] = {
      {"in its holder", true, false, false},
      {"without a holder", false, false, false},
      {"with an inventory that fails", true, true, false},
      {"with the knapsack button hidden", true, false, true},
  };
  eng::GameObject& button = eng::GameObject::Require(PlayHud::kShopButtonFullPath);
  for (const MendCase& c : cases) {
    SCOPED_TRACE(c.name);
    FakeInventory& inventory = Inventory();
    inventory.picked.clear();
    inventory.fails = c.inventoryFails;
    button.SetActive(!c.buttonHidden);
    Steps(50);  // the last case's flight is over
    // A flying icon is a child of the button, so one left from the previous case would spoil the
    // count below.
    ASSERT_EQ(button.transform().childCount(), 0u);
    eng::GameObject& holder = Items().SpwanItem({8, -1.25f, 0}, 4);
    if (!c.withHolder) {
      eng::Transform& potion = holder.transform().GetChild(0);
      // Taken out before the holder is destroyed, or the potion would go with it. The pickup must
      // then manage without a parent.
      potion.SetParent(nullptr, true);
      world().Destroy(holder);
    }
    PutHero({8, -1.25f, 0});
    Steps(20);
    // Checked after 0.4 s, when the 0.2 s delay is over but the icon is still in flight. A hidden
    // button gets no icon, yet the potion is still collected.
    EXPECT_EQ(button.transform().childCount(), c.buttonHidden ? 0u : 1u)
        << "the icon flies to the button";
    // Off and on again: nothing is left to collect.
    PutHero(kAside);
    Steps(5);
    PutHero({8, -1.25f, 0});
    Steps(20);
    EXPECT_EQ(inventory.picked.size(), 1u);
    EXPECT_EQ(CountOf<Drug>(), 0);
    PutHero(kAside);
    Steps(5);
  }
  // Counted over the four cases together: a missing holder or a hidden button must be handled
  // without a fault.
  EXPECT_EQ(LogCount("fault"), 1) << "only the failing inventory is a fault";
}

}  // namespace
}  // namespace wf::testing
