/*
 * Makes the engine's checks fail inside child processes and matches the line each one writes
 * before the abort. A component that destroys objects from its Update, unbalanced template builds
 * and a doubled physics body set them off, some at the call and some only when a frame runs. One
 * ordinary test beside them holds down a neighbouring use that must stay legal.
 */
#include "engine/core/Assert.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Prefabs.h"
#include "engine/core/World.h"
#include "engine/physics/Rigidbody2D.h"
#include "support/WorldFixture.h"

namespace {

// Programmer errors stop a debug build where they are made, with an `assert` line; release
// builds compile the checks away.
class Assertions : public test::WorldFixture {};

#ifndef NDEBUG

class DestroysItsObjectAtOnce : public eng::Component {
 public:
  void Update() override {
    // Without a target it destroys the object whose Update is running.
    eng::World::Instance().DestroyImmediate(target ? *target : gameObject());
  }
  eng::GameObject* target = nullptr;
};

TEST_F(Assertions, DestroyingAnObjectAtOnceFromItsOwnOrAChildsCallbackAborts) {
  // In this style the child process runs the test program afresh up to the death statement,
  // instead of going on from a bare fork, which is unreliable once other threads exist.
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_DEATH(
      {
        eng::log::UseStream(nullptr);
        eng::GameObject::Create("self").AddComponent<DestroysItsObjectAtOnce>();
        Frames(1);
      },
      "assert what=\"an object destroyed at once from inside a callback");
  // Destroying the parent would take the child with it while the child's Update is still running,
  // so the check has to cover ancestors too.
  EXPECT_DEATH(
      {
        eng::log::UseStream(nullptr);
        eng::GameObject& parent = eng::GameObject::Create("parent");
        eng::GameObject& child = eng::GameObject::Create("child", &parent.transform());
        child.AddComponent<DestroysItsObjectAtOnce>().target = &parent;
        Frames(1);
      },
      "assert what=\"an object destroyed at once");
}

TEST_F(Assertions, DestroyingAnotherObjectAtOnceFromACallbackIsAllowed) {
  eng::GameObject& other = eng::GameObject::Create("other");
  eng::GameObject::Create("self").AddComponent<DestroysItsObjectAtOnce>().target = &other;
  Frames(1);
  EXPECT_EQ(eng::GameObject::Find("other"), nullptr);
}

TEST_F(Assertions, UnbalancedBuildCallsAbort) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_DEATH(
      {
        eng::log::UseStream(nullptr);
        world().EndBuild(eng::GameObject::Create("root"));
      },
      "assert what=\"EndBuild without a BeginBuild\"");
  EXPECT_DEATH(
      {
        eng::log::UseStream(nullptr);
        world().CancelBuild();
      },
      "assert what=\"CancelBuild without a BeginBuild\"");
  // BeginBuild alone is fine; it is running a frame with the build still open that aborts.
  EXPECT_DEATH(
      {
        eng::log::UseStream(nullptr);
        world().BeginBuild();
        Frames(1);
      },
      "assert what=\"a template build began and never ended\"");
}

TEST_F(Assertions, ASecondBodyOnOneObjectAborts) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_DEATH(
      {
        eng::log::UseStream(nullptr);
        eng::GameObject& o = eng::GameObject::Create("twice");
        o.AddComponent<eng::Rigidbody2D>();
        o.AddComponent<eng::Rigidbody2D>();
      },
      "assert what=\"a second Rigidbody2D on one object\"");
}

#endif

}  // namespace
