#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "AnimFixture.h"
#include "engine/core/Fault.h"
#include "engine/core/Time.h"

namespace {

using animtest::AnimFixture;
using animtest::Recorder;
using AnimatorEvents = AnimFixture;

// "loop" lasts 0.5 s and beats at 0, 0.1 and 0.25 s: each beat once per pass, whatever the
// time scale does to the number of frames a pass takes, and none while time stands still.
// Frames of 1/16 s end exactly on the beat at 0.25 s and on every loop's end.
TEST_F(AnimatorEvents, EachEventFiresOncePerPassUnderEveryTimeScale) {
  struct Case {
    float scale;
    float dt;
    int frames;
    int passes;  // of each beat
  };
  for (Case c : {Case{1.0f, 1.0f / 60, 117, 4}, Case{1.0f, 1.0f / 16, 31, 4},
                 Case{0.2f, 1.0f / 60, 294, 2}, Case{0.0f, 1.0f / 60, 180, 0}}) {
    eng::Time::setTimeScale(c.scale);
    eng::Animator& a = Make("anim/test_events");
    Frames(c.frames, c.dt);
    const Recorder& r = RecorderOf(a);
    for (const char* beat : {"Beat:0", "Beat:1", "Beat:2"})
      EXPECT_EQ(r.Count(beat), c.passes) << beat << " at time scale " << c.scale;
    for (size_t i = 0; i < r.calls.size(); ++i)
      EXPECT_EQ(r.calls[i], "Beat:" + std::to_string(i % 3)) << "out of order at " << i;
    if (c.scale == 0) {
      EXPECT_EQ(a.normalizedTime(), 0.0f);
    }
    world().Destroy(a.gameObject());
    Frames(1);
  }
}

TEST_F(AnimatorEvents, OneLongFrameFiresEveryEventItPassesInOrder) {
  eng::Animator& a = Make("anim/test_events");
  a.setSpeed(9);  // one frame of 0.1 s plays 0.9 s: 1.8 passes of the 0.5 s loop
  Frames(1, 0.1f);
  EXPECT_EQ(RecorderOf(a).calls,
            (std::vector<std::string>{"Beat:0", "Beat:1", "Beat:2", "Beat:0", "Beat:1", "Beat:2"}));
  EXPECT_NEAR(a.normalizedTime(), 1.8f, 1e-4);
}

TEST_F(AnimatorEvents, AFrameLongerThanAWholeLoopFiresItsEventEachLoop) {
  eng::Animator& a = Make("anim/test_events");
  Frames(1, 0.05f);  // beats 0 and 1 of "loop"
  RecorderOf(a).calls.clear();
  a.SetInteger("mode", 1);  // "quick" loops every 0.05 s with one beat at 0.01 s
  Frames(1, 0.1f);
  EXPECT_TRUE(a.IsName("quick"));
  EXPECT_EQ(RecorderOf(a).Count("Beat:7"), 2);
  EXPECT_EQ(RecorderOf(a).calls.size(), 2u);
}

TEST_F(AnimatorEvents, ArgumentsReachTheReceiverAndAnUnreceivedEventIsLoggedOnce) {
  eng::Animator& a = Make("anim/test_events");
  a.SetInteger("mode", 2);  // "once": Note at 0.1 s, Nobody at 0.2 s, Amount at its end
  RunSeconds(1);
  const Recorder& r = RecorderOf(a);
  EXPECT_EQ(r.calls, (std::vector<std::string>{"Note:middle", "Amount:1.500000"}));
  EXPECT_GT(a.normalizedTime(), 2.0f) << "a clip that plays once keeps counting past its end";
  EXPECT_TRUE(LogHas("'Nobody'"));
  EXPECT_TRUE(LogHas("has no receiver"));
  a.Play("once");
  RunSeconds(1);
  size_t reports = 0;
  for (size_t at = LogText().find("has no receiver"); at != std::string::npos;
       at = LogText().find("has no receiver", at + 1))
    ++reports;
  EXPECT_EQ(reports, 1u);
}

// A receiver that throws: the fault is logged as its own, the other receiver still gets the
// event, and later events keep coming.
class Breaker : public eng::Component {
 public:
  Breaker() {
    RegisterMethod("Beat", [](int) { throw eng::Fault("bad beat"); });
  }
};

TEST_F(AnimatorEvents, AThrowingReceiverIsAFaultOfItsOwnAndTheClipGoesOn) {
  eng::Animator& a = Make("anim/test_events");
  a.gameObject().AddComponent<Breaker>();
  RunSeconds(0.95);
  EXPECT_EQ(RecorderOf(a).calls.size(), 6u);
  EXPECT_TRUE(LogHas("component=Breaker callback=Beat"));
  EXPECT_TRUE(LogHas("bad beat"));
}

// Events that pull the ground from under the clip: the rest of the pass does not fire.
class Spoiler : public eng::Component {
 public:
  enum class Act { Destroy, SwapController, Deactivate };
  explicit Spoiler(Act act) : act_(act) {
    RegisterMethod("Beat", [this](int) { Spoil(); });
  }

 private:
  void Spoil() {
    if (act_ == Act::Destroy) world().Destroy(gameObject());
    if (act_ == Act::SwapController)
      gameObject().GetComponent<eng::Animator>()->SetController("anim/no_such_controller");
    if (act_ == Act::Deactivate) gameObject().SetActive(false);
  }
  static eng::World& world() { return eng::World::Instance(); }
  Act act_;
};

// Writes the beats down outside the object, so they can be read after it is gone.
class Tally : public eng::Component {
 public:
  explicit Tally(std::vector<int>* beats) {
    RegisterMethod("Beat", [beats](int i) { beats->push_back(i); });
  }
};

TEST_F(AnimatorEvents, AnEventThatEndsWhatPlaysStopsTheRestOfThePass) {
  for (Spoiler::Act act :
       {Spoiler::Act::Destroy, Spoiler::Act::SwapController, Spoiler::Act::Deactivate}) {
    std::vector<int> beats;
    eng::Animator& a = Make("anim/test_events");
    a.gameObject().AddComponent<Tally>(&beats);
    a.gameObject().AddComponent<Spoiler>(act);
    a.setSpeed(9);  // one frame passes six beats
    Frames(1, 0.1f);
    EXPECT_EQ(beats, (std::vector<int>{0})) << static_cast<int>(act);
    if (act != Spoiler::Act::Destroy) {
      Frames(3);
      world().Destroy(a.gameObject());
    }
    Frames(1);
  }
  EXPECT_FALSE(LogHas("fault"));
}

TEST_F(AnimatorEvents, AnEventCanSwitchAChildOnAndOff) {
  eng::Animator& a = Make("anim/test_fighter");
  eng::GameObject& ghost = a.transform().Find("ghost")->gameObject();
  a.SetTrigger("dodge");  // the dodge shows the ghost from 0 to 0.3 s of its clip, at speed 2
  Frames(1, 0.05f);
  EXPECT_TRUE(a.IsName("dodge"));
  EXPECT_TRUE(ghost.activeSelf());
  Frames(2, 0.06f);  // past 0.3 s of the clip
  EXPECT_FALSE(ghost.activeSelf());
}

TEST_F(AnimatorEvents, ADisabledAnimatorStandsStillAndGoesOnWhenEnabled) {
  eng::Animator& a = Make("anim/test_events");
  Frames(1, 0.05f);
  a.SetEnabled(false);
  RunSeconds(2);
  EXPECT_NEAR(a.normalizedTime(), 0.1f, 1e-5);
  a.SetEnabled(true);
  Frames(1, 0.06f);
  EXPECT_NEAR(a.normalizedTime(), 0.22f, 1e-5);
  EXPECT_EQ(RecorderOf(a).calls, (std::vector<std::string>{"Beat:0", "Beat:1"}));
}

}  // namespace
