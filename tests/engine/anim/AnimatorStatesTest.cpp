/*
 * Checks how an animator moves between the states of its controller: on triggers, on parameter
 * comparisons, at exit times and by direct jumps. The tests build an object with the fixture, set
 * parameters, run frames of chosen lengths and read the state's name and normalized time.
 * Parameters lead to a new state when the animator next runs, so a frame must pass before the
 * change is visible. The last tests use faulty files and calls, and look for the report in the
 * log.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "AnimFixture.h"

namespace {

using animtest::AnimFixture;
using AnimatorStates = AnimFixture;

TEST_F(AnimatorStates, ATriggerLeadsFromAnyStateAndIsUsedUp) {
  eng::Animator& a = Make("anim/test_fighter");
  EXPECT_TRUE(a.IsName("idle"));
  EXPECT_TRUE(a.IsTag("idle"));
  a.SetTrigger("damage");
  Frames(1);
  EXPECT_TRUE(a.IsName("hurt"));
  EXPECT_TRUE(a.IsTag("damage"));
  EXPECT_EQ(a.tag(), "damage");
  EXPECT_FALSE(a.GetTrigger("damage")) << "taking the transition uses the trigger up";
  RunSeconds(0.25);  // "hurt" lasts 0.2 s, then leaves at its exit time
  EXPECT_TRUE(a.IsName("idle"));
}

// The same run is made twice, with and without ResetTrigger, so the end state shows whether the
// waiting trigger alone led to the dodge.
TEST_F(AnimatorStates, AnUnusedTriggerWaitsUntilAStateUsesItOrItIsReset) {
  for (bool reset : {false, true}) {
    eng::Animator& a = Make("anim/test_fighter");
    a.SetInteger("atk", 1);
    Frames(1);
    a.SetTrigger("dodge");  // "atk1" has no way to the dodge
    Frames(1);
    EXPECT_TRUE(a.IsName("atk1"));
    if (reset) a.ResetTrigger("dodge");
    // "atk1" lasts 0.4 s, so 0.45 s is enough to leave it. The clip's ResetAttack event sets "atk"
    // back to 0 at its end, which keeps idle from starting the attack again.
    RunSeconds(0.45);  // the step ends and idle takes the dodge if the trigger is still set
    EXPECT_EQ(a.GetCurrentStateName(), reset ? "idle" : "dodge") << "reset " << reset;
    // The fighter is destroyed and a frame run, so that the second round starts with a new one.
    world().Destroy(a.gameObject());
    Frames(1);
  }
}

// The answer depends on the transitions open to the current state, including those from any state,
// and not on the parameter's value. That is why "dodge" is true in idle and false in "atk1", and
// an unknown name simply gives false.
TEST_F(AnimatorStates, TellsWhetherTheCurrentStateCanTakeAParameter) {
  eng::Animator& a = Make("anim/test_fighter");
  EXPECT_TRUE(a.CurrentStateTests("dodge"));
  EXPECT_TRUE(a.CurrentStateTests("damage")) << "from any state";
  a.SetInteger("atk", 1);
  Frames(1);
  ASSERT_TRUE(a.IsName("atk1"));
  EXPECT_FALSE(a.CurrentStateTests("dodge"));
  EXPECT_TRUE(a.CurrentStateTests("atk"));
  a.SetTrigger("damage");
  Frames(1);
  ASSERT_TRUE(a.IsName("hurt"));
  EXPECT_FALSE(a.CurrentStateTests("damage")) << "the way from any state does not restart it";
  EXPECT_FALSE(a.CurrentStateTests("no such parameter"));
}

// What another component sees: the current state, not the one a parameter will lead to.
class Watcher : public eng::Component {
 public:
  void Update() override {
    auto* a = gameObject().GetComponent<eng::Animator>();
    if (setTrigger) a->SetTrigger("damage");
    // The name is read after the trigger is set, so an immediate change of state would show up
    // here.
    seen.push_back(a->GetCurrentStateName());
  }
  bool setTrigger = false;
  std::vector<std::string> seen;
};

TEST_F(AnimatorStates, QueriesTellTheCurrentStateUntilTheAnimatorMoves) {
  eng::Animator& a = Make("anim/test_fighter");
  auto& w = a.gameObject().AddComponent<Watcher>();
  Frames(1);
  w.setTrigger = true;
  Frames(1);  // the trigger is set in Update; the animators run later in the frame
  w.setTrigger = false;
  Frames(1);
  // The second entry is the one that matters: the trigger was already set when it was read, yet it
  // is still "idle". The change shows in the third frame.
  EXPECT_EQ(w.seen, (std::vector<std::string>{"idle", "idle", "hurt"}));
}

TEST_F(AnimatorStates, AnExitTimeHoldsTheSourceStateUntilItIsReached) {
  eng::Animator& a = Make("anim/test_fighter");
  a.SetInteger("atk", 1);
  Frames(1, 0.02f);
  a.SetInteger("atk", 2);  // "atk1" may go on to "atk2" from half its 0.4 s
  Frames(8, 0.02f);
  EXPECT_TRUE(a.IsName("atk1"));
  // The frame that enters "atk1" already plays it, so nine frames of 0.02 s make 0.18 s, and 0.18
  // / 0.4 = 0.45. Two more reach 0.22 s, past the exit point at 0.2 s.
  EXPECT_NEAR(a.normalizedTime(), 0.45f, 1e-4);
  Frames(2, 0.02f);
  EXPECT_TRUE(a.IsName("atk2"));
  EXPECT_EQ(RecorderOf(a).calls, (std::vector<std::string>{"Hit:1"}))
      << "the first step's blow at 0.2 s fires before the second step starts";
}

TEST_F(AnimatorStates, APassedExitPointSplitsTheFrameBetweenTheTwoStates) {
  eng::Animator& a = Make("anim/test_fighter");
  a.SetInteger("atk", 1);
  Frames(1, 0.02f);
  Frames(4, 0.1f);  // "atk1" lasts 0.4 s: the last frame ends 0.02 s into "idle" (0.5 s long)
  EXPECT_TRUE(a.IsName("idle"));
  // The frames add up to 0.42 s. "atk1" takes 0.4 s of it and the remaining 0.02 s goes to idle:
  // 0.02 / 0.5 = 0.04. Without the split the time left over would be lost.
  EXPECT_NEAR(a.normalizedTime(), 0.04f, 1e-4);
  EXPECT_EQ(RecorderOf(a).calls, (std::vector<std::string>{"Hit:1", "ResetAttack"}))
      << "the event at the very end fires before the state is left";
}

TEST_F(AnimatorStates, ALoopingStateLeavesAtItsExitPointInTheLoopTheConditionHolds) {
  eng::Animator& a = Make("anim/test_conditions");
  a.SetInteger("m", 1);
  Frames(1, 0.02f);
  EXPECT_TRUE(a.IsName("pulse"));  // loops every second; may leave at 0.75 when m is 2
  Frames(60, 0.02f);
  // The exit point at 0.75 of the first loop went by while "m" was still 1, so it was not taken.
  a.SetInteger("m", 2);  // at 1.22: the next exit point is 1.75
  // These frames end at 1.72, just short of the exit point; the two after them reach 1.76 and pass
  // it.
  Frames(25, 0.02f);
  EXPECT_TRUE(a.IsName("pulse")) << "left at " << a.normalizedTime();
  Frames(2, 0.02f);
  EXPECT_TRUE(a.IsName("idle"));
}

TEST_F(AnimatorStates, EveryComparisonLeadsToItsOwnState) {
  struct Case {
    int n;
    bool flag;
    const char* state;
  };
  eng::Animator& a = Make("anim/test_conditions");
  // The values lie on both sides of the limits: 10 still leads to "ge" while 11 leads to "gt". The
  // number 4 comes with both flag values, so the flag alone decides between "ne" and "off".
  for (Case c :
       {Case{3, true, "eq"}, Case{11, true, "gt"}, Case{-2, true, "lt"}, Case{5, true, "ge"},
        Case{10, true, "ge"}, Case{4, true, "ne"}, Case{4, false, "off"}, Case{0, true, "idle"}}) {
    // Back to the default state with cleared parameters, so that a case does not start from the
    // state the one before it reached.
    a.Rebind();
    a.SetInteger("n", c.n);
    a.SetBool("flag", c.flag);
    Frames(1);
    EXPECT_EQ(a.GetCurrentStateName(), c.state) << "n=" << c.n << " flag=" << c.flag;
  }
}

TEST_F(AnimatorStates, KeysShowTheirSpritesOnTheChildInTime) {
  eng::Animator& a = Make("anim/test_fighter");
  auto& sprite = animtest::AnimFixture::SpriteOf(a);
  // At 8 keys a second they come at 0, 0.125, 0.25, 0.375 and 0.5 s, the last being the first
  // sprite of the second round. Hence 0.55 s shows five sprites.
  RunSeconds(0.55, 0.05f);  // idle: four frames at 8 a second, then round again
  EXPECT_EQ(sprite.shown, (std::vector<std::string>{
                              "Sprites/Fighters/hero/idle_0", "Sprites/Fighters/hero/idle_1",
                              "Sprites/Fighters/hero/idle_2", "Sprites/Fighters/hero/idle_3",
                              "Sprites/Fighters/hero/idle_0"}))
      << "each sprite is set once, when its key comes";
  a.SetBool("run", true);
  Frames(1, 0.01f);
  EXPECT_EQ(sprite.GetSpriteName(), "Sprites/Fighters/hero/run_0") << "a new state shows at once";
}

TEST_F(AnimatorStates, AFileBuildsOnItsBaseWithItsOwnVariablesAndStates) {
  eng::Animator& a = Make("anim/test_soldier");
  auto& sprite = animtest::AnimFixture::SpriteOf(a);
  EXPECT_EQ(sprite.GetSpriteName(), "Sprites/Fighters/bandit/idle_0");
  a.SetBool("run", true);
  // The tiny first frame moves the samples below just past a key, so that rounding cannot put one
  // on the wrong side of it.
  Frames(1, 0.001f);
  std::vector<std::string> run{sprite.GetSpriteName()};
  for (int i = 0; i < 4; ++i) {
    Frames(2, 1.0f / 12);  // one key of 6 a second (a frame is at most 0.1 s)
    run.push_back(sprite.GetSpriteName());
  }
  EXPECT_EQ(run, (std::vector<std::string>{
                     "Sprites/Fighters/bandit/run_0", "Sprites/Fighters/bandit/run_1",
                     "Sprites/Fighters/bandit/run_2", "Sprites/Fighters/bandit/run_1",
                     "Sprites/Fighters/bandit/run_0"}))
      << "the replaced run plays its own frame order";
  a.SetBool("dead", true);
  Frames(1);
  EXPECT_TRUE(a.IsTag("dead"));
  EXPECT_EQ(a.controller()->FindState("atk1"), 2) << "the base's states keep their places";
}

TEST_F(AnimatorStates, PlayAndRebindJumpWithoutTransitions) {
  eng::Animator& a = Make("anim/test_fighter");
  a.SetInteger("atk", 1);
  // No frame runs in this test: Play and Rebind take effect at once. The 0.5 is a share of the
  // clip's length, not seconds.
  a.Play("hurt", 0.5f);
  EXPECT_TRUE(a.IsName("hurt"));
  EXPECT_FLOAT_EQ(a.normalizedTime(), 0.5f);
  a.Rebind();
  EXPECT_TRUE(a.IsName("idle"));
  EXPECT_EQ(a.GetInteger("atk"), 0);
}

// Bad files and bad calls: logged, never a crash, and the animator reads as empty.
TEST_F(AnimatorStates, AControllerThatDoesNotLoadIsLoggedAndLeavesAnEmptyAnimator) {
  struct Case {
    const char* path;
    const char* logged;
  };
  for (Case c : {Case{"anim/test_broken", "not well-formed"},
                 Case{"anim/no_such_controller", "not found"}}) {
    eng::Animator& a = Make(c.path);
    EXPECT_FALSE(a.hasController());
    EXPECT_TRUE(LogHas(c.logged)) << c.path;
    // With no controller the setters, Play and the frames must all pass without effect, and the
    // queries give an empty name, false and 0.
    a.SetInteger("atk", 1);
    a.SetTrigger("damage");
    a.Play("idle");
    Frames(3);
    EXPECT_EQ(a.GetCurrentStateName(), "");
    EXPECT_FALSE(a.IsTag("idle"));
    EXPECT_EQ(a.GetInteger("atk"), 0);
  }
}

TEST_F(AnimatorStates, ABadElementCostsOnlyItselfAndIsLogged) {
  eng::Animator& a = Make("anim/test_bad_parts");
  ASSERT_TRUE(a.hasController());
  // The fragments stand for separate mistakes in the one file, so finding them all shows that
  // loading went on after the first.
  for (const char* logged :
       {"default state 'nowhere'", "no parameter 'm'", "no state 'zzz'",
        "needs when= or exit=", "needs a comparison", "clip 'missing', which does not exist",
        "outside the clip", "unknown element <wobble>"})
    EXPECT_TRUE(LogHas(logged)) << logged;
  // The default state named in the file does not exist, yet the animator still starts in a state
  // it has.
  EXPECT_TRUE(a.IsName("a"));
  a.SetInteger("n", 2);
  Frames(1);
  EXPECT_TRUE(a.IsName("b")) << "the one good transition still works";
}

TEST_F(AnimatorStates, AMissingParameterIsLoggedOnceAndReadsAsZero) {
  eng::Animator& a = Make("anim/test_fighter");
  for (int i = 0; i < 3; ++i) a.SetInteger("fallCount", 2);
  // A setter of the wrong kind is refused and leaves the value alone, so "atk" still reads 0
  // below.
  a.SetBool("atk", true);  // an int, not a bool
  EXPECT_EQ(a.GetInteger("fallCount"), 0);
  EXPECT_EQ(a.GetInteger("atk"), 0);
  std::string log = LogText();
  EXPECT_EQ(log.find("no parameter 'fallCount'"), log.rfind("no parameter 'fallCount'"));
  EXPECT_TRUE(LogHas("'atk' is of another kind"));
}

TEST_F(AnimatorStates, AMissingSpriteTargetIsLoggedOnce) {
  // The object has an animator but no "body" child, which the sprite keys of idle need.
  eng::GameObject& root = eng::Prefabs::Build(
      "bare", [](eng::GameObject& r) { r.AddComponent<eng::Animator>("anim/test_fighter"); });
  // Idle lasts 0.5 s, so its keys come round twice and miss their target many times, but a single
  // report is expected.
  RunSeconds(1);
  std::string log = LogText();
  size_t first = log.find("finds no sprite to show on child 'body'");
  // Both searches would also agree on a text that is absent, so it must be found first.
  EXPECT_NE(first, std::string::npos);
  EXPECT_EQ(first, log.rfind("finds no sprite to show on child 'body'"));
  EXPECT_TRUE(root.GetComponent<eng::Animator>()->IsName("idle"));
}

}  // namespace
