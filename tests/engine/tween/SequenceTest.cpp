/*
 * Checks how a sequence lays tweens, callbacks and pauses along one timeline and plays them as a
 * whole. Members are appended, joined to the previous one or inserted at a time, and the tests
 * then step frames of 0.02 s and look at positions, colours and the order of callbacks. Frame
 * counts are chosen to stop inside a member or just past its end, so changing a duration means
 * working out the counts again. Further tests cover completing at once, looping, replaying,
 * members that lose their object and a tween offered to two sequences.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "TweenFixture.h"

namespace {

using tweentest::FakeImage;
using tweentest::T;
using Sequences = tweentest::TweenFixture;

// Provides one sequence for several tests and records its callbacks in order. The callbacks take
// no time, so the length is 0.2 + 0.2 + 0.1 = 0.5 s: "a" falls at 0.2 s, "b" and "done" at 0.5 s.
class SequenceOrder : public Sequences {
 protected:
  // x to 1 over 0.2 s; "a"; y to 1 over 0.2 s together with the scale to 2; a 0.1 s pause; "b".
  std::shared_ptr<eng::Sequence> Build(eng::GameObject& o) {
    auto seq = T::MakeSequence(o);
    seq->Append(T::LocalMoveX(o.transform(), 1, 0.2f))
        .AppendCallback([this, &o] {
          Note("a");
          yAtA = Y(o);
        })
        .Append(T::LocalMoveY(o.transform(), 1, 0.2f))
        .Join(T::Scale(o.transform(), 2, 0.2f))
        .AppendInterval(0.1f)
        .AppendCallback([this] { Note("b"); });
    seq->OnComplete([this] { Note("done"); });
    return seq;
  }
  void Note(const std::string& what) { seen.push_back(what); }
  std::vector<std::string> seen;
  // Starts at -1, a value y does not take here, so that a later 0 proves the callback ran and read
  // the position.
  float yAtA = -1;
};

TEST_F(SequenceOrder, MembersPlayOneAfterAnotherAndJoinedOnesTogether) {
  eng::GameObject& o = Object();
  auto seq = Build(o);
  EXPECT_FLOAT_EQ(seq->Duration(), 0.5f);
  Frames(5, 0.02f);  // 0.1 s
  EXPECT_GT(X(o), 0);
  EXPECT_LT(X(o), 1);
  EXPECT_EQ(Y(o), 0) << "the second member waits for the first";
  EXPECT_TRUE(seen.empty());
  Frames(10, 0.02f);  // 0.3 s
  EXPECT_EQ(X(o), 1);
  EXPECT_GT(Y(o), 0);
  EXPECT_LT(Y(o), 1);
  // The scale runs from 1 to 2 and y from 0 to 1 in the same time, so the scale less 1 must equal
  // y at any moment.
  float scaleFraction = o.transform().localScale().x - 1;
  EXPECT_NEAR(scaleFraction, Y(o), 1e-5) << "joined members move together";
  EXPECT_EQ(seen, (std::vector<std::string>{"a"}));
  Frames(6, 0.02f);  // 0.42 s: in the pause
  EXPECT_EQ(Y(o), 1);
  EXPECT_EQ(seen, (std::vector<std::string>{"a"}));
  // Reaches 0.52 s, past the end at 0.5 s, where the last callback is followed by the completion.
  Frames(5, 0.02f);
  EXPECT_EQ(seen, (std::vector<std::string>{"a", "b", "done"}));
  EXPECT_FALSE(seq->IsActive());
}

TEST_F(SequenceOrder, CompletingAtOnceStillRunsEverythingInOrder) {
  eng::GameObject& o = Object();
  auto seq = Build(o);
  // The whole timeline is passed in one call without a frame. Callbacks must still fall between
  // their neighbours, which is why y is still 0 when "a" runs.
  seq->Complete();
  EXPECT_EQ(seen, (std::vector<std::string>{"a", "b", "done"}));
  EXPECT_EQ(yAtA, 0) << "a callback runs before the members appended after it";
  EXPECT_EQ(o.transform().localPosition(), (eng::Vec3{1, 1, 0}));
  EXPECT_EQ(o.transform().localScale(), (eng::Vec3{2, 2, 2}));
}

TEST_F(SequenceOrder, ALoopingSequenceStartsOverAndCallsAgain) {
  eng::GameObject& o = Object();
  auto seq = Build(o);
  seq->SetLoops(2);
  // One loop lasts 0.5 s, so this is 0.1 s into the second. Y had reached 1 in the first loop and
  // must be back at 0 while x is moving again.
  Frames(30, 0.02f);  // 0.6 s: into the second loop
  EXPECT_LT(X(o), 1) << "the first member starts again from its start";
  EXPECT_EQ(Y(o), 0);
  RunSeconds(0.5, 0.02f);
  // The callbacks repeat with each loop, but the completion comes once, after the last.
  EXPECT_EQ(seen, (std::vector<std::string>{"a", "b", "a", "b", "done"}));
}

TEST_F(Sequences, AMemberReadsItsStartWhenItsTurnComes) {
  eng::GameObject& o = Object();
  auto seq = T::MakeSequence(o);
  seq->Append(T::LocalMoveX(o.transform(), 5, 0.2f))
      .Append(T::LocalMoveX(o.transform(), 0, 0.2f)->SetEase(eng::Ease::Linear));
  Frames(15, 0.02f);  // half way through the second
  // The second move starts at 0.2 s from the 5 left by the first, so half way at 0.3 s it is at
  // 2.5. Had it read its start when created, it would go from 0 to 0.
  EXPECT_NEAR(X(o), 2.5f, 1e-4);
}

TEST_F(Sequences, DelaysInsertsAndPrependedIntervalsPlaceMembers) {
  eng::GameObject& o = Object();
  auto& image = o.AddComponent<FakeImage>();
  auto seq = T::MakeSequence(o);
  seq->Append(T::LocalMoveX(o.transform(), 1, 0.2f)->SetDelay(0.1f))  // 0.1 .. 0.3
      .Insert(0, T::Fade(image, 0, 0.1f))                             // 0 .. 0.1
      .PrependInterval(0.1f);                                         // all 0.1 s later
  // The delay counts towards the length: 0.1 + 0.2 for the move, plus 0.1 put in front. The
  // inserted fade runs beside the move and adds nothing.
  EXPECT_FLOAT_EQ(seq->Duration(), 0.4f);
  Frames(4, 0.02f);  // 0.08 s
  EXPECT_EQ(image.color.a, 1);
  // After the shift the fade runs from 0.1 to 0.2 s and the move from 0.2 to 0.4 s, so at 0.18 s
  // one is under way and the other has not begun.
  Frames(5, 0.02f);  // 0.18 s
  EXPECT_GT(image.color.a, 0);
  EXPECT_LT(image.color.a, 1);
  EXPECT_EQ(X(o), 0) << "still in its own delay";
  RunSeconds(0.3, 0.02f);
  EXPECT_EQ(image.color.a, 0);
  EXPECT_EQ(X(o), 1);
}

// The red flash of the hero's screen: up over 0.2 s, hold 0.1 s, down over 0.2 s.
TEST_F(Sequences, AFlashSequenceKeptAndReplayedEndsWhereItStarted) {
  eng::GameObject& o = Object();
  auto& image = o.AddComponent<FakeImage>();
  image.color.a = 0;
  auto seq = T::MakeSequence(o);
  seq->Append(T::Fade(image, 0.2f, 0.2f)).AppendInterval(0.1f).Append(T::Fade(image, 0, 0.2f));
  // Without this the sequence would be killed at its end, and the restart below would have nothing
  // to play.
  seq->SetAutoKill(false);
  // 0.26 s, between the end of the rise at 0.2 s and the start of the fall at 0.3 s.
  Frames(13, 0.02f);  // in the hold
  EXPECT_NEAR(image.color.a, 0.2f, 1e-6);
  RunSeconds(0.3, 0.02f);
  EXPECT_EQ(image.color.a, 0);
  seq->Restart();
  Frames(5, 0.02f);
  EXPECT_GT(image.color.a, 0);
  RunSeconds(0.5, 0.02f);
  EXPECT_EQ(image.color.a, 0);
}

TEST_F(Sequences, AMemberWhoseObjectIsDestroyedDropsOutAndTheRestPlays) {
  eng::GameObject& o = Object();
  eng::GameObject& other = Object("other");
  bool done = false;
  auto seq = T::MakeSequence(o);
  seq->Append(T::LocalMoveX(other.transform(), 1, 0.2f))
      .Append(T::LocalMoveX(o.transform(), 1, 0.2f))
      .OnComplete([&] { done = true; });
  Frames(3, 0.02f);
  // The first member is 0.06 s into its move when its object goes. The sequence belongs to the
  // other object, so it plays on and completes without a logged fault.
  world().Destroy(other);
  RunSeconds(0.5, 0.02f);
  EXPECT_EQ(X(o), 1);
  EXPECT_TRUE(done);
  EXPECT_FALSE(LogHas("fault"));
}

TEST_F(Sequences, ATweenCannotJoinTwoSequences) {
  eng::GameObject& o = Object();
  auto move = T::LocalMoveX(o.transform(), 1, 0.2f);
  auto first = T::MakeSequence(o);
  auto second = T::MakeSequence(o);
  first->Append(move);
  // The second sequence refuses the tween with a log entry and stays empty, which its length of
  // about 0 confirms.
  second->Append(move);
  EXPECT_TRUE(LogHas("cannot join it"));
  EXPECT_NEAR(second->Duration(), 0, 1e-5);
}

}  // namespace
