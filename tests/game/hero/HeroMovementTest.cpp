#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "HeroFixture.h"
#include "engine/anim/Animator.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "game/actors/Tags.h"

namespace wf::testing {
namespace {

class HeroMovementTest : public HeroFixture {
 protected:
  void Hold(SDL_Scancode key) { eng::Input::KeyEvent(key, true); }
  void Release(SDL_Scancode key) { eng::Input::KeyEvent(key, false); }

  // A cask of the items' layer: a box standing on its foot point.
  static eng::GameObject& Cask(eng::Vec3 foot, eng::Vec2 size) {
    eng::GameObject& cask = eng::GameObject::Create("cask");
    cask.setTag(Tags::Casks_);
    cask.setLayer(eng::Layers::NameToLayer(ACTHero::kCasksLayer));
    cask.transform().setPosition(foot);
    auto& box = cask.AddComponent<eng::BoxCollider2D>();
    box.setSize(size);
    box.setOffset({0, size.y / 2});
    return cask;
  }
};

TEST_F(HeroMovementTest, TheHeroIsSpawnedAtItsPlaceNamedAndRegistered) {
  StartLevel();
  CharacterManager& registry = *CharacterManager::Instance();
  eng::GameObject& hero = HeroObject();
  EXPECT_EQ(hero.name(), "Hero");
  EXPECT_EQ(hero.tag(), Tags::Hero);
  EXPECT_EQ(eng::GameObject::Find("Hero"), &hero);
  EXPECT_NEAR(HeroPos().x, -3.28f, 1e-5f);
  EXPECT_NEAR(HeroPos().y, -1.25f, 1e-5f);
  // Registered first, before the level's enemies, and not as one of them.
  ASSERT_FALSE(registry.GetCharacterList().empty());
  EXPECT_EQ(registry.GetCharacterList()[0].get(), &hero);
  for (const eng::ObjectRef& enemy : registry.GetEnemyList()) EXPECT_NE(enemy.get(), &hero);
  ASSERT_FALSE(registry.GetActorLsit().empty());
  EXPECT_EQ(registry.GetActorLsit()[0].get(), &Hero());
  EXPECT_EQ(registry.heroPrefab, CharacterManager::kHeroTemplate);
  // The hero plays its part for the level controller: the revive reaches it.
  EXPECT_EQ(GameManager::Instance()->hero.get(), static_cast<LevelHero*>(&Hero()));
  for (const char* part : {"body", "shadow", "atkPos", "foot", "pick"}) {
    EXPECT_NE(hero.transform().Find(part), nullptr) << part;
  }
  EXPECT_EQ(hero.transform().Find("body")->gameObject().tag(), Tags::Hero);
  EXPECT_EQ(hero.transform().Find("foot")->gameObject().tag(), Tags::HeroLeg);
  EXPECT_EQ(hero.transform().Find("pick")->gameObject().tag(), Tags::HeroPick);
  EXPECT_FALSE(LogHas("fault"));
}

TEST_F(HeroMovementTest, TheStickDecidesAloneWhenTouchedAndTheKeysDriveWhenItRests) {
  struct Case {
    const char* what;
    eng::Vec2 stick;  // zero: not touched
    SDL_Scancode key;
    float dx;  // sign of the walk along x, 0 for none
    float dy;
  };
  const std::vector<Case> cases = {
      {"stick right against the left key", {1, 0}, SDL_SCANCODE_LEFT, 1, 0},
      {"stick up ignores the right key", {0, 1}, SDL_SCANCODE_RIGHT, 0, 1},
      {"a resting stick leaves the right key", {0, 0}, SDL_SCANCODE_RIGHT, 1, 0},
      {"a resting stick leaves the down key", {0, 0}, SDL_SCANCODE_DOWN, 0, -1},
  };
  StartLevel();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    PutHero({2, -1.25f, 0});
    Hold(c.key);
    if (c.stick.x != 0 || c.stick.y != 0) HoldStick(c.stick);
    Steps(3);  // the run state is entered, then walking starts
    eng::Vec3 before = HeroPos();
    Steps(20);
    eng::Vec3 moved = HeroPos() - before;
    EXPECT_EQ(moved.x > 0.05f ? 1.f : moved.x < -0.05f ? -1.f : 0.f, c.dx) << moved.x;
    EXPECT_EQ(moved.y > 0.05f ? 1.f : moved.y < -0.05f ? -1.f : 0.f, c.dy) << moved.y;
    if (c.dx != 0) {
      EXPECT_NEAR(std::fabs(moved.x), 20 * kStep * Hero().moveSpeed.x, 1e-3f);
    }
    EXPECT_EQ(HeroState(), "run");
    Release(c.key);
    ReleaseStick();
    Steps(20);  // back to idle
  }
}

TEST_F(HeroMovementTest, WeakInputTurnsAndRunsWithoutMoving) {
  StartLevel();
  struct Case {
    eng::Vec2 stick;
    ActorDriction facing;
  };
  for (const Case& c :
       {Case{{0.15f, 0}, ActorDriction::Right}, Case{{-0.15f, 0}, ActorDriction::Left},
        Case{{0, 0.15f}, ActorDriction::Right}, Case{{0, -0.15f}, ActorDriction::Right}}) {
    SCOPED_TRACE(::testing::Message() << "input " << c.stick.x << ", " << c.stick.y);
    PutHero({2, -1.25f, 0});
    Hero().SetDriction(ActorDriction::Right);
    eng::Input::SetStick(c.stick);  // a gamepad's stick arrives through the axes
    Steps(30);
    EXPECT_EQ(Hero().driction, c.facing);
    EXPECT_EQ(HeroState(), "run");
    EXPECT_FLOAT_EQ(HeroPos().x, 2);
    EXPECT_FLOAT_EQ(HeroPos().y, -1.25f);
    eng::Input::SetStick({});
    Steps(20);
  }
}

TEST_F(HeroMovementTest, ACaskBlocksOnlyTheWayTowardsIt) {
  StartLevel();
  PutHero({2, -1.25f, 0});
  // Its left side 0.05 beyond the right probe point, inside the probe's 0.1.
  Cask({2 + 0.5f + 0.05f + 0.2f, -1.4f, 0}, {0.4f, 0.6f});
  Hold(SDL_SCANCODE_RIGHT);
  Steps(30);
  EXPECT_FLOAT_EQ(HeroPos().x, 2);
  EXPECT_EQ(HeroState(), "run");
  Release(SDL_SCANCODE_RIGHT);
  Hold(SDL_SCANCODE_LEFT);
  Steps(30);
  EXPECT_LT(HeroPos().x, 1.5f);
}

TEST_F(HeroMovementTest, ACaskAcrossTheHerosOwnBandBlocksTheStepDown) {
  StartLevel();
  PutHero({2, -1.25f, 0});
  // Just under the feet: the downward probe starts at the upper probe point and reaches 0.02
  // below the hero's position.
  Cask({2, -1.5f, 0}, {0.6f, 0.24f});
  Hold(SDL_SCANCODE_DOWN);
  Steps(30);
  EXPECT_FLOAT_EQ(HeroPos().y, -1.25f);
  Release(SDL_SCANCODE_DOWN);
  Hold(SDL_SCANCODE_UP);
  Steps(30);
  EXPECT_GT(HeroPos().y, -1.1f);
}

// The camera stops at x = 17 while the strip goes on to 29.855: walking right, the hero stops
// where the view at the camera's right limit ends, less half its width, and stays in view.
TEST_F(HeroMovementTest, WalkingRightStopsWhereTheCameraCanStillShowTheHero) {
  StartLevel();
  ClearCasks();
  PutHero({2, -1.25f, 0});
  Hold(SDL_SCANCODE_RIGHT);
  Steps(500);
  MainCamera& camera = *MainCamera::Instance();
  EXPECT_FLOAT_EQ(camera.transform().position().x, 17);
  const float viewRight = camera.currentPosRightPointX();
  EXPECT_NEAR(HeroPos().x, viewRight - ACTHero::kHalfWidth, 1e-3f);
  EXPECT_LT(HeroPos().x, 8.53f / 2 + 8.53f * 3);
  EXPECT_TRUE(camera.isCameraShot(HeroObject().transform()));
  Release(SDL_SCANCODE_RIGHT);
}

// Knocked back at the camera's right limit, the hero flies or slides no further right than he
// could walk, and loses his rightward speed there: the view still shows him.
TEST_F(HeroMovementTest, AKnockBackAtTheRightLimitKeepsTheHeroInView) {
  struct Case {
    const char* what;
    bool big;  // a knock-up flight, else a flinch's slide
  };
  StartLevel();
  ClearCasks();
  MainCamera& camera = *MainCamera::Instance();
  for (const Case& c : {Case{"flight", true}, Case{"slide", false}}) {
    SCOPED_TRACE(c.what);
    PutHero({2, -1.25f, 0});
    Hold(SDL_SCANCODE_RIGHT);
    Steps(500);
    Release(SDL_SCANCODE_RIGHT);
    Steps(2);
    const float limit = HeroPos().x;
    ASSERT_NEAR(limit, camera.currentPosRightPointX() - ACTHero::kHalfWidth, 1e-3f);
    // Hit by himself he faces left, so the blow throws him to the right.
    if (c.big) {
      Hero().TakeBigDamage(HeroObject(), 0);
    } else {
      Hero().TakeDamage(HeroObject(), 0);
    }
    // Measured at each frame's end, as the frame is drawn.
    float furthest = limit;
    bool pushedOnAtTheLimit = false;
    for (int i = 0; i < 150; ++i) {
      Steps(1);
      furthest = std::max(furthest, HeroPos().x);
      if (HeroPos().x >= limit - 1e-4f && Hero().rigidbody()->velocity().x > 0)
        pushedOnAtTheLimit = true;
    }
    EXPECT_FALSE(pushedOnAtTheLimit);
    EXPECT_LE(furthest, limit + 1e-4f);
    EXPECT_TRUE(camera.isCameraShot(HeroObject().transform()));
    Steps(100);
  }
}

TEST_F(HeroMovementTest, WalkingStaysInsideTheGroundBandAndTheStrip) {
  StartLevel();
  ClearCasks();
  struct Case {
    SDL_Scancode key;
    float x;
    float y;
  };
  // Map start and end: half a segment from the ends of four segments of 8.53.
  for (const Case& c : {Case{SDL_SCANCODE_UP, 2, -0.5f}, Case{SDL_SCANCODE_DOWN, 2, -2},
                        Case{SDL_SCANCODE_LEFT, 0.5f - 8.53f / 2, -1.25f}}) {
    PutHero({2, -1.25f, 0});
    Hold(c.key);
    Steps(500);
    Release(c.key);
    Steps(2);
    EXPECT_NEAR(HeroPos().x, c.x, 1e-4f);
    EXPECT_NEAR(HeroPos().y, c.y, 1e-4f);
  }
}

TEST_F(HeroMovementTest, TheHeroStandsStillWhileTheLevelDoesNotRun) {
  StartLevel();
  PutHero({2, -1.25f, 0});
  GameSetting::isGame = false;
  Hold(SDL_SCANCODE_RIGHT);
  Steps(30);
  EXPECT_FLOAT_EQ(HeroPos().x, 2);
  EXPECT_FALSE(Hero().animator()->GetBool("run"));
  EXPECT_EQ(HeroState(), "idle");
}

TEST_F(HeroMovementTest, TheCameraZoomsInOnAStillHeroAndFollowsAWalkingOne) {
  StartLevel();
  MainCamera& camera = *MainCamera::Instance();
  const float far = camera._zoomSize;
  PutHero({1, -1.25f, 0});  // right of the camera's left point, where it may zoom in
  Steps(70);                // 1.4 s standing
  EXPECT_FALSE(camera.isFar);
  EXPECT_LT(camera.mCamera->orthographicSize(), far);
  PutHero({3, -1.25f, 0});
  Hold(SDL_SCANCODE_RIGHT);
  Steps(100);
  EXPECT_TRUE(camera.isFar);
  EXPECT_GT(camera.transform().position().x, 3);
}

// Most enemy blows are normal ones: a normal blow that kills flies the hero exactly as a big one
// does, through the bounce to "dead", with no flinch cutting into the flight.
TEST_F(HeroMovementTest, AKillingNormalBlowFliesAsAKillingBigBlowAndEndsDead) {
  struct Flight {
    float top = -100;
    std::vector<std::string> states;
  };
  auto fly = [&](bool big) {
    StartLevel();
    PutHero({4, -1.25f, 0});
    Steps(1);
    eng::GameObject& enemy = eng::GameObject::Create("enemy");
    enemy.transform().setPosition({5, -1.25f, 0});
    Data().heroInfo->defend = 0;
    if (big) {
      Hero().TakeBigDamage(enemy, 1000);
    } else {
      Hero().TakeDamage(enemy, 1000);
    }
    Flight flight;
    for (int i = 0; i < 200; ++i) {
      Steps(1);
      flight.top = std::max(flight.top, HeroPos().y);
      if (flight.states.empty() || flight.states.back() != HeroState()) {
        flight.states.push_back(HeroState());
      }
    }
    return flight;
  };
  const Flight normal = fly(false);
  const Flight big = fly(true);
  ASSERT_FALSE(normal.states.empty());
  EXPECT_EQ(normal.states.front(), "fly");
  EXPECT_EQ(normal.states.back(), "dead");
  for (const char* cut : {"hurt", "idle", "getup"}) {
    EXPECT_EQ(std::count(normal.states.begin(), normal.states.end(), cut), 0) << cut;
  }
  EXPECT_EQ(normal.states, big.states);
  EXPECT_FLOAT_EQ(normal.top, big.top);
  EXPECT_GT(normal.top, -1.25f + 0.5f);
}

TEST_F(HeroMovementTest, DeathLaunchesTheHeroAndTheReviveStandsItAtTheViewsLeftEdge) {
  StartLevel();
  PutHero({4, -1.25f, 0});
  Steps(1);
  Data().CostHP(1000);
  EXPECT_TRUE(Hero().isDead);
  EXPECT_EQ(Data().GetHP(), 0);
  EXPECT_FALSE(GameSetting::isGame);  // the revive window freezes the level
  Steps(1);
  EXPECT_EQ(HeroState(), "fly");
  EXPECT_EQ(Hero().rigidbody()->velocity().y > 0, true);
  // The fall after the bounce lands it dead.
  Steps(200);
  EXPECT_EQ(HeroState(), "dead");
  EXPECT_FALSE(Hero().CanDamage());

  std::vector<int> mpHeard;
  eng::Subscription heardMP = Data().AddChanageMPHandle([&](int mp) { mpHeard.push_back(mp); });
  GameManager::Instance()->OnReliveClick();
  // Full again, and the skill buttons hear of it at once.
  EXPECT_EQ(mpHeard, std::vector<int>{100});
  ACTHeroData::RemoveChanageMPHandle(heardMP);
  const float left = MainCamera::Instance()->currentPosLeftPointX();
  EXPECT_FLOAT_EQ(HeroPos().x, left);
  EXPECT_FLOAT_EQ(HeroPos().y, ACTHero::kReliveY);
  EXPECT_FALSE(Hero().isDead);
  EXPECT_TRUE(Hero().CanDamage());
  EXPECT_EQ(Data().GetHP(), 200);
  EXPECT_EQ(Data().GetMP(), 100);
  Steps(40);
  EXPECT_EQ(HeroState(), "idle");
}

TEST_F(HeroMovementTest, AfterARestartTheCameraFollowsTheNewHero) {
  StartLevel();
  eng::Scenes::Load(kScene);  // the pause panel's restart loads the play scene again
  Steps(2);
  ASSERT_NE(CharacterManager::Instance(), nullptr);
  ASSERT_TRUE(CharacterManager::Instance()->currentHero);
  PutHero({6, -1.25f, 0});
  Steps(100);
  EXPECT_GT(MainCamera::Instance()->transform().position().x, 4);
}

}  // namespace
}  // namespace wf::testing
