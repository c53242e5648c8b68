#include "game/enemies/EnemyManager.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "engine/core/Prefabs.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "game/enemies/ACTEnemy.h"
#include "game/enemies/BossChanllengeManager.h"
#include "game/enemies/ChatWindow.h"
#include "game/hero/HeroFixture.h"
#include "game/items/Coin.h"
#include "game/items/ItemScene.h"

namespace wf::testing {
namespace {

// The real play scene with its enemy manager, from a fresh data folder.
class EnemyManagerTest : public HeroFixture {
 protected:
  void SetUp() override {
    HeroFixture::SetUp();
    RealEnemyLevels();
    eng::Random::Seed(99);
  }
  EnemyManager& Manager() { return *EnemyManager::Instance(); }
  // The level's own enemies, in placing order.
  std::vector<ACTEnemy*> Placed() {
    std::vector<ACTEnemy*> out;
    for (eng::Transform* child : Manager().transform().children())
      out.push_back(child->gameObject().GetComponent<ACTEnemy>());
    return out;
  }
  int Summoned() {
    return Manager().EnemyHelper ? Manager().EnemyHelper->transform().childCount() : 0;
  }
  // A level 1 of the given rows, written as the saved copy of the enemy list.
  void LevelOneRows(const std::string& rows) {
    WriteSaved("EnemyList", "<Infos><level1>" + rows + "</level1></Infos>");
  }
  static std::string Row(int id, float x, int hp = 60) {
    return "<Info enemyId=\"" + std::to_string(id) + "\" hp=\"" + std::to_string(hp) +
           "\" atk=\"5\" thinkTime=\"1.5\" addMoney=\"7\" atkRate=\"0.5\" skillRate=\"0\" posX=\"" +
           std::to_string(x) + "\" posY=\"-1.25\" />";
  }
  // Knocks an enemy out and waits until its flight has ended and it is gone.
  void Kill(ACTEnemy& enemy) {
    eng::ObjectRef object = &enemy.gameObject();
    enemy.CostHP(enemy.hp);
    for (int i = 0; i < 300 && object; ++i) Steps(1);
    ASSERT_FALSE(object);
  }
  void RunFor(double seconds) { RunSeconds(seconds, kStep); }
};

TEST_F(EnemyManagerTest, TheLevelsRowsArePlacedHiddenInOrderAndRegistered) {
  StartLevel(1);
  std::vector<ACTEnemy*> placed = Placed();
  ASSERT_EQ(placed.size(), 5u);
  const std::vector<std::pair<int, float>> rows = {
      {1001, -1.76f}, {1001, 3.02f}, {1002, 8.96f}, {1001, 14.42f}, {1001, 19.17f}};
  for (size_t i = 0; i < rows.size(); ++i) {
    ASSERT_NE(placed[i], nullptr);
    EXPECT_EQ(placed[i]->EnemyData().enemyId, rows[i].first);
    EXPECT_FLOAT_EQ(placed[i]->transform().position().x, rows[i].second);
    EXPECT_EQ(placed[i]->hp, placed[i]->EnemyData().hp);
    EXPECT_FLOAT_EQ(placed[i]->EnemyData().startHp, static_cast<float>(placed[i]->hp));
    EXPECT_FALSE(placed[i]->gameObject().activeSelf());
  }
  EXPECT_EQ(CharacterManager::Instance()->GetEnemyList().size(), 5u);
  EXPECT_TRUE(Manager().mSpawnDataList.empty());
  EXPECT_FALSE(Manager().EnemyAllDead());
}

// Those in the first view are shown at the first check; the one further on stays hidden (and
// so does nothing) until the camera has come to see it.
TEST_F(EnemyManagerTest, AnEnemyBeyondTheViewStaysHiddenUntilTheCameraReachesIt) {
  StartLevel(1);
  RunFor(0.9);
  EXPECT_FALSE(Placed()[0]->gameObject().activeSelf());
  RunFor(0.2);
  EXPECT_TRUE(Placed()[0]->gameObject().activeSelf());
  EXPECT_TRUE(Placed()[1]->gameObject().activeSelf());
  ACTEnemy& far = *Placed()[2];
  EXPECT_FALSE(far.gameObject().activeSelf());
  const eng::Vec3 at = far.transform().position();
  RunFor(3);
  EXPECT_FALSE(far.gameObject().activeSelf());
  EXPECT_EQ(far.transform().position(), at);

  PutHero({8, -1.25f, 0});
  for (int i = 0; i < 300 && !far.gameObject().activeSelf(); ++i) Steps(1);
  EXPECT_TRUE(far.gameObject().activeSelf());
  EXPECT_TRUE(MainCamera::Instance()->isCameraShot(far.transform()));
  EXPECT_TRUE(LogHas("enemy.show id=1002"));
}

TEST_F(EnemyManagerTest, SixSummonedEnemiesStandAtMostAndEachAtAnEdgeOfTheView) {
  StartLevel(1);
  for (int i = 0; i < 5; ++i) Manager().SpawnEnemyOnBoss(5);
  EXPECT_EQ(Summoned(), 5);
  Manager().SpawnEnemyOnBoss(5);
  EXPECT_EQ(Summoned(), 6);
  Manager().SpawnEnemyOnBoss(5);
  EXPECT_EQ(Summoned(), 6);
  MainCamera& camera = *MainCamera::Instance();
  for (eng::Transform* child : Manager().EnemyHelper->transform().children()) {
    const eng::Vec3 p = child->position();
    EXPECT_TRUE(p.x == camera.currentPosLeftPointX() || p.x == camera.currentPosRightPointX());
    EXPECT_GE(p.y, GameSetting::BottomPosY);
    EXPECT_LE(p.y, GameSetting::UpPosY);
    EXPECT_FALSE(child->gameObject().activeSelf());
  }
  EXPECT_TRUE(LogHas("summon id="));
  RunFor(1.1);  // on the edge of the view counts as inside: the next check shows them
  for (eng::Transform* child : Manager().EnemyHelper->transform().children())
    EXPECT_TRUE(child->gameObject().activeSelf());
}

TEST_F(EnemyManagerTest, ASummonNeverDrawsTheLevelsLastRowUnlessItIsTheOnlyOne) {
  StartLevel(3);  // the last row is the level's boss, Iron Ox
  std::set<int> kinds;
  for (int round = 0; round < 10; ++round) {
    for (int i = 0; i < 6; ++i) Manager().SpawnEnemyOnBoss(5);
    for (eng::Transform* child : Manager().EnemyHelper->transform().children()) {
      kinds.insert(child->gameObject().RequireComponent<ACTEnemy>().EnemyData().enemyId);
      eng::World::Instance().Destroy(child->gameObject());
    }
    Steps(1);
  }
  EXPECT_EQ(kinds, (std::set<int>{1001, 1002, 1003}));
}

TEST_F(EnemyManagerTest, ALevelOfOneRowSummonsThatRow) {
  LevelOneRows(Row(1003, 6));
  StartLevel(1);
  Manager().SpawnEnemyOnBoss(5);
  ASSERT_EQ(Summoned(), 1);
  EXPECT_EQ(Manager()
                .EnemyHelper->transform()
                .GetChild(0)
                .gameObject()
                .RequireComponent<ACTEnemy>()
                .EnemyData()
                .enemyId,
            1003);
}

// Summoned enemies do not belong to the level: it is cleared once its own are gone.
TEST_F(EnemyManagerTest, TheLastLevelEnemysDeathClearsTheLevelWhileSummonedOnesStand) {
  LevelOneRows(Row(1001, 0));
  StartLevel(1);
  Manager().SpawnEnemyOnBoss(5);
  RunFor(1.8);
  ACTEnemy& last = *Placed().at(0);
  ASSERT_TRUE(last.gameObject().activeSelf());
  Kill(last);
  EXPECT_TRUE(Manager().EnemyAllDead());
  EXPECT_EQ(Summoned(), 1);
  RunFor(3.2);
  EXPECT_TRUE(LogHas("level.end id=1 result=won"));
  EXPECT_TRUE(LogHas("enemy.dead id=1001 coins=7"));
}

TEST_F(EnemyManagerTest, AKilledBossScattersItsCoinsThroughTheItemManager) {
  LevelOneRows(Row(1001, 8) + Row(2002, 0, 40));
  StartLevel(1);
  ItemScene::Build();
  RunFor(1.8);
  ACTEnemy& boss = *Placed().at(1);
  ASSERT_TRUE(boss.gameObject().activeSelf());
  Kill(boss);
  std::vector<Coin*> coins = eng::World::Instance().FindObjectsOfType<Coin>();
  ASSERT_EQ(coins.size(), 5u);
  for (Coin* coin : coins) EXPECT_EQ(coin->addValue, 1);  // 7 in five shares
  EXPECT_TRUE(LogHas("enemy.dead id=2002 coins=5"));
}

TEST_F(EnemyManagerTest, TheRemoveEventReportsTheRegisteredEnemiesLeft) {
  LevelOneRows(Row(1001, 0) + Row(1002, 1));
  StartLevel(1);
  std::vector<int> heard;
  eng::Subscription listening = Manager().AddRemoveEnemyHandle([&](int n) { heard.push_back(n); });
  RunFor(1.8);  // the first check has shared the registry's list
  ACTEnemy& first = *Placed().at(0);
  ACTEnemy& second = *Placed().at(1);
  Kill(first);
  Kill(second);
  EXPECT_EQ(heard, (std::vector<int>{1, 0}));
}

// A summoned enemy joins without an event of its own; the next fall counts it among the
// registered enemies left, and its own fall takes it off again.
TEST_F(EnemyManagerTest, TheRemoveEventCountsASummonedEnemyAmongThoseLeft) {
  LevelOneRows(Row(1001, 0) + Row(1002, 1));
  StartLevel(1);
  std::vector<int> heard;
  eng::Subscription listening = Manager().AddRemoveEnemyHandle([&](int n) { heard.push_back(n); });
  RunFor(1.8);
  Manager().SpawnEnemyOnBoss(5);
  ASSERT_EQ(Summoned(), 1);
  ACTEnemy& summoned =
      Manager().EnemyHelper->transform().GetChild(0).gameObject().RequireComponent<ACTEnemy>();
  RunFor(1.1);
  EXPECT_TRUE(heard.empty());
  Kill(*Placed().at(0));
  Kill(summoned);
  EXPECT_EQ(heard, (std::vector<int>{2, 1}));
}

TEST_F(EnemyManagerTest, AnAnxiousBossCallsForHelpUntilItIsKnockedOut) {
  StartLevel(1);
  eng::GameObject& object = eng::Prefabs::Instantiate("Prefabs/Enemy/2002", {1, -1.25f, 0});
  ACTEnemy& boss = object.RequireComponent<ACTEnemy>();
  auto row = std::make_shared<ACTEnemyData>();
  row->enemyId = 2002;
  row->hp = 1000;
  boss.SetData(row);
  RunFor(0.7);
  boss.CostHP(850);
  ASSERT_EQ(boss.bossState, ACTBossState::Anxious);
  RunFor(1.1);
  EXPECT_EQ(Summoned(), 1);
  RunFor(4.75);
  EXPECT_EQ(Summoned(), 1);
  // Knocked out a moment before its next call, which falls in its death flight.
  eng::ObjectRef flying = &boss.gameObject();
  boss.CostHP(200);
  ASSERT_TRUE(boss.isDead);
  RunFor(0.5);
  ASSERT_TRUE(flying);
  ASSERT_TRUE(GameSetting::isGame);
  EXPECT_EQ(Summoned(), 1);
}

// Level 3 has Iron Ox walk on and talk; the levels without a challenge show none.
TEST_F(EnemyManagerTest, OnlyTheChallengeLevelsPutABossOnStage) {
  for (int level : {1, 2, 3, 4, 5, 7, 8}) {
    SCOPED_TRACE(level);
    StartLevel(level);
    Steps(5);
    BossChanllengeManager& stage = *BossChanllengeManager::Instance();
    ASSERT_EQ(stage.bosses.size(), 4u);
    for (size_t slot = 0; slot < stage.bosses.size(); ++slot) {
      const bool shown = level == 3 && slot == 1;
      EXPECT_EQ(stage.bosses[slot]->activeSelf(), shown) << "slot " << slot;
    }
    EXPECT_EQ(GameSetting::isGame, level != 3);
  }
}

TEST_F(EnemyManagerTest, AChallengeBossDestroyedOnStageGivesTheLevelBack) {
  StartLevel(3);
  for (int i = 0; i < 300 && !ChatWindow::Instance()->isChat; ++i) Steps(1);
  ASSERT_TRUE(ChatWindow::Instance()->isChat);
  EXPECT_FALSE(GameSetting::isGame);
  eng::World::Instance().Destroy(*BossChanllengeManager::Instance()->bosses[1]);
  Steps(2);
  EXPECT_TRUE(GameSetting::isGame);
}

}  // namespace
}  // namespace wf::testing
