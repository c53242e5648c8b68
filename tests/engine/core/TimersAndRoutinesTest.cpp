/*
 * Drives named timers and coroutine routines by stepping a test world through frames, then
 * compares counters with what the elapsed time allows. Timers call methods that a component
 * registered by name; routines suspend on wait objects and write through pointers to the test's
 * local variables. The time scale, held frames and the destruction or deactivation of the owner
 * decide whether they advance. Run lengths such as 3.05 s stop a little past a due time, so that
 * frame rounding does not change a count.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"
#include "engine/core/Time.h"
#include "support/WorldFixture.h"

namespace {

// Counts calls of its named methods and remembers the game time of each.
class Clock : public eng::Component {
 public:
  Clock() {
    // Invoke, InvokeRepeating and CancelInvoke find the method by this string, and invoking a name
    // that was not registered faults.
    RegisterMethod("Tick", [this] { ticks.push_back(eng::Time::time()); });
    RegisterMethod("Once", [this] { ++once; });
  }
  std::vector<double> ticks;
  int once = 0;
};

class TimersAndRoutines : public test::WorldFixture {
 protected:
  void SetUp() override {
    WorldFixture::SetUp();
    // The base set-up has to come first, since the clock is created in the world it prepares.
    clockPtr = &eng::GameObject::Create("clock").AddComponent<Clock>();
  }
  Clock& timer() { return *clockPtr; }
  Clock* clockPtr = nullptr;
};

// One-shot and repeating timers under the three time scales the game uses.
TEST_F(TimersAndRoutines, TimersCountScaledTime) {
  struct Case {
    float scale;
    double seconds;  // of unscaled time run
    int expectedTicks;
  };
  // At scale 1 the ticks come at 1, 2 and 3 s; at scale 0 the first is never due; at 0.2 the 10.05
  // s are 2.01 s of game time, hence two ticks.
  for (Case c : {Case{1.0f, 3.05, 3}, Case{0.0f, 5.0, 0}, Case{0.2f, 10.05, 2}}) {
    Clock& k = eng::GameObject::Create("k").AddComponent<Clock>();
    eng::Time::setTimeScale(c.scale);
    k.InvokeRepeating("Tick", 1.0f, 1.0f);
    RunSeconds(c.seconds);
    EXPECT_EQ(static_cast<int>(k.ticks.size()), c.expectedTicks) << "time scale " << c.scale;
    // The clock of this case goes before the next begins, so its repeating timer does not run on.
    world().Destroy(k.gameObject());
    Frames(1);
  }
}

TEST_F(TimersAndRoutines, OneShotFiresOnceAndCancelStopsRepeats) {
  timer().Invoke("Once", 0.5f);
  timer().InvokeRepeating("Tick", 0.1f, 0.1f);
  // Stops short of the one-shot's 0.5 s; the next 0.1 s carries the time to 0.55 s and past it.
  RunSeconds(0.45);
  EXPECT_EQ(timer().once, 0);
  RunSeconds(0.1);
  EXPECT_EQ(timer().once, 1);
  EXPECT_TRUE(timer().IsInvoking("Tick"));
  timer().CancelInvoke("Tick");
  // Counted after the cancel, so a tick that still arrived in the next second would show as a
  // difference.
  size_t ticks = timer().ticks.size();
  RunSeconds(1);
  EXPECT_EQ(timer().ticks.size(), ticks);
  EXPECT_EQ(timer().once, 1);
  EXPECT_THROW(timer().Invoke("NoSuchMethod", 1), eng::Fault);
}

TEST_F(TimersAndRoutines, TimersEndWithTheirObject) {
  timer().InvokeRepeating("Tick", 0.1f, 0.1f);
  world().Destroy(timer().gameObject());
  RunSeconds(1);  // nothing fires on the destroyed clock, nothing faults
  EXPECT_FALSE(LogHas("fault"));
}

// A component or object destroyed during a frame still exists until the frame's end, but its
// timers that come due in that frame no longer fire.
TEST_F(TimersAndRoutines, ATimerDueInTheFrameItsOwnerIsDestroyedDoesNotFire) {
  struct Alarm : eng::Component {
    // Both alarms of a pass count into the same int, which is local to that pass. That is why the
    // kept alarm is destroyed too, and a frame run, before the pass ends.
    explicit Alarm(int& rang) {
      RegisterMethod("Ring", [&rang] { ++rang; });
    }
  };
  for (bool wholeObject : {false, true}) {
    int rang = 0;
    Alarm& kept = eng::GameObject::Create("kept").AddComponent<Alarm>(rang);
    Alarm& doomed = eng::GameObject::Create("doomed").AddComponent<Alarm>(rang);
    kept.Invoke("Ring", 0.01f);
    // 0.01 s is less than a frame, so a single frame makes both timers due.
    doomed.Invoke("Ring", 0.01f);
    if (wholeObject) {
      world().Destroy(doomed.gameObject());
    } else {
      world().Destroy(doomed);
    }
    Frames(1);  // both come due in this frame
    EXPECT_EQ(rang, 1) << (wholeObject ? "object destroyed" : "component destroyed");
    world().Destroy(kept.gameObject());
    Frames(1);
  }
}

// The parameters are copied into the coroutine's frame, so the pointer stays usable across the
// waits as long as the int itself lives. Each step follows its wait: with 0.5 s the counts rise at
// about 0.5, 1.0 and 1.5 s of game time.
eng::Routine Count(int* steps, float every) {
  for (int i = 0; i < 3; ++i) {
    co_await eng::WaitSeconds(every);
    ++*steps;
  }
}

eng::Routine CountUnscaled(int* steps) {
  co_await eng::WaitUnscaledSeconds(0.5f);
  ++*steps;
}

TEST_F(TimersAndRoutines, RoutineWaitsFollowTheTimeScale) {
  int scaled = 0, unscaled = 0;
  timer().StartRoutine(Count(&scaled, 0.5f));
  timer().StartRoutine(CountUnscaled(&unscaled));
  eng::Time::setTimeScale(0);
  RunSeconds(1);
  EXPECT_EQ(scaled, 0) << "paused";
  EXPECT_EQ(unscaled, 1) << "unscaled waits go on while paused";
  eng::Time::setTimeScale(0.2f);
  // 2.55 s at scale 0.2 are 0.51 s of game time, just past the first wait.
  RunSeconds(2.55);
  EXPECT_EQ(scaled, 1) << "0.2 slows 0.5 s to 2.5 s";
  eng::Time::setTimeScale(1);
  // Two waits of 0.5 s remain, so a little over one second at full speed completes them.
  RunSeconds(1.05);
  EXPECT_EQ(scaled, 3);
}

TEST_F(TimersAndRoutines, RoutineRunsToItsFirstWaitAtOnceAndNextFrameWaitsOneFrame) {
  int steps = 0;
  // Takes its pointer as a parameter instead of capturing it: captures live in the lambda object,
  // not in the coroutine's frame, while parameters are copied into the frame.
  auto routine = [](int* s) -> eng::Routine {
    ++*s;
    co_await eng::NextFrame();
    ++*s;
    co_await eng::WaitUntil([s] { return *s >= 10; });
    *s = 100;
  };
  auto handle = timer().StartRoutine(routine(&steps));
  EXPECT_EQ(steps, 1);
  Frames(1);
  EXPECT_EQ(steps, 2);
  // The condition is still false at 2, so these frames must leave the routine waiting.
  Frames(3);
  EXPECT_EQ(steps, 2);
  steps = 10;
  Frames(1);
  EXPECT_EQ(steps, 100);
  EXPECT_TRUE(handle->Done());
}

TEST_F(TimersAndRoutines, RoutineCanWaitForAnother) {
  int inner = 0;
  bool outerDone = false;
  auto outer = [](Clock* c, int* in, bool* done) -> eng::Routine {
    // The inner routine needs three waits of 0.1 s, about 0.3 s in all: at 0.25 s the outer one is
    // still waiting, and by 0.45 s the count is complete.
    co_await eng::WaitFor(c->StartRoutine(Count(in, 0.1f)));
    *done = true;
  };
  timer().StartRoutine(outer(&timer(), &inner, &outerDone));
  RunSeconds(0.25);
  EXPECT_FALSE(outerDone);
  RunSeconds(0.2);
  EXPECT_EQ(inner, 3);
  Frames(1);
  EXPECT_TRUE(outerDone);
}

TEST_F(TimersAndRoutines, RoutinesStopWhenTheirObjectIsDeactivated) {
  int steps = 0;
  timer().StartRoutine(Count(&steps, 0.1f));
  timer().gameObject().SetActive(false);
  RunSeconds(1);
  // Deactivation ends the routine rather than pausing it: another second after reactivation still
  // gives no step.
  timer().gameObject().SetActive(true);
  RunSeconds(1);
  EXPECT_EQ(steps, 0);
  timer().gameObject().SetActive(false);
  EXPECT_THROW(timer().StartRoutine(Count(&steps, 0.1f)), eng::Fault);
}

TEST_F(TimersAndRoutines, AThrowInsideARoutineIsLoggedAndEndsOnlyIt) {
  auto bad = []() -> eng::Routine {
    co_await eng::NextFrame();
    // Thrown after a wait, so it arises while a frame resumes the routine and not inside
    // StartRoutine.
    throw eng::Fault("broken routine");
  };
  int steps = 0;
  timer().StartRoutine(bad());
  timer().StartRoutine(Count(&steps, 0.1f));
  RunSeconds(0.5);
  EXPECT_TRUE(LogHas("callback=routine what=\"broken routine\""));
  EXPECT_EQ(steps, 3);
}

}  // namespace

namespace {

// A hit-stop: held frames advance neither game time nor the physics steps, unscaled time goes
// on, and a second hold while one runs lasts to the later end.
TEST_F(TimersAndRoutines, HeldFramesStandStillWhileUnscaledTimeGoesOn) {
  int scaled = 0;
  timer().StartRoutine(Count(&scaled, 0.05f));
  // Brings the routine part of the way into its 0.05 s wait, so that the hold catches it there.
  Frames(1);
  const double before = eng::Time::time();
  const double unscaledBefore = eng::Time::unscaledTime();
  eng::Time::HoldFrames(3);
  Frames(2);
  // The first hold has one frame left and this one asks for two. The later end wins and the two do
  // not add up, so four frames are held in all, not five.
  eng::Time::HoldFrames(2);  // within the first hold: ends one frame later than it
  Frames(2);
  EXPECT_DOUBLE_EQ(eng::Time::time(), before) << "four frames held";
  EXPECT_GT(eng::Time::unscaledTime(), unscaledBefore + 0.06);
  EXPECT_EQ(scaled, 0);
  Frames(1);
  EXPECT_GT(eng::Time::time(), before);
  eng::Time::HoldFrames(0);
  Frames(1);
  EXPECT_EQ(eng::Time::heldFrames(), 0);
}

}  // namespace
