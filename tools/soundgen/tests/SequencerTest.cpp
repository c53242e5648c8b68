/*
 * Follows written patterns through parsing, tracks and songs to rendered audio. Text tokens become
 * timed events, a track joins patterns and shifts their steps, and a song turns steps into seconds
 * and mixes the tracks. A voice with a constant level stands in for real instruments, so a single
 * sample tells whether a note sounds at that moment and how many overlap. Malformed patterns are
 * refused while parsing, but layouts that cannot loop only when the loop is rendered.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "Dsp.h"
#include "Pattern.h"
#include "Pitch.h"
#include "Song.h"

namespace soundgen {
namespace {

// A test voice: a constant level for exactly its gate, so timing is easy to read.
class GateVoice : public Instrument {
 public:
  explicit GateVoice(bool pitched = true, double ring = 0.0) : pitched_(pitched), ring_(ring) {}
  // The pitch is ignored and the velocity becomes the sample value, so overlapping notes add up to
  // readable sums. The ring time extends the sound past its gate.
  std::vector<float> render(const NoteEvent& note, Random&) const override {
    return std::vector<float>(secondsToFrames(note.gate + ring_), note.velocity);
  }
  // Passing false to the constructor lets the voice accept unpitched hits such as "x".
  bool needsPitch() const override { return pitched_; }

 private:
  bool pitched_;
  double ring_;
};

// One note followed by rests, `steps` steps in all.
std::string noteThenRests(int steps) {
  std::string text = "A4";
  // Counting starts at 1 because the note already fills the first step: 3 gives "A4 . .".
  for (int i = 1; i < steps; ++i) {
    text += " .";
  }
  return text;
}

TEST(PatternParse, TokensBecomeTimedNotes) {
  struct Case {
    const char* text;
    int steps;
    std::vector<PatternEvent> events;
  };
  // A dash lengthens the note before it, a dot rests, and a bar line takes no step. Hits without
  // pitch carry midi -1. X and "!" give full velocity, o and "?" give 0.45, and the rest 0.8. So
  // in "C4! | D4? - | E4" the D4 starts at step 1, lasts 2, and E4 lands on step 3.
  const Case cases[] = {
      {"", 0, {}},
      {". . .", 3, {}},
      {"A4 - - .", 4, {{0, 3, 69, 0.8f}}},
      {"x . X o", 4, {{0, 1, -1, 0.8f}, {2, 1, -1, 1.0f}, {3, 1, -1, 0.45f}}},
      {"C4! | D4? - | E4", 4, {{0, 1, 60, 1.0f}, {1, 2, 62, 0.45f}, {3, 1, 64, 0.8f}}},
      {"x - x", 3, {{0, 2, -1, 0.8f}, {2, 1, -1, 0.8f}}},
  };
  for (const Case& c : cases) {
    const Pattern p = Pattern::parse(c.text);
    EXPECT_EQ(p.steps(), c.steps) << c.text;
    // Stops here on a mismatch, since the loop below indexes both lists by the expected count.
    ASSERT_EQ(p.events().size(), c.events.size()) << c.text;
    for (std::size_t i = 0; i < c.events.size(); ++i) {
      EXPECT_EQ(p.events()[i].step, c.events[i].step) << c.text;
      EXPECT_EQ(p.events()[i].length, c.events[i].length) << c.text;
      EXPECT_EQ(p.events()[i].midi, c.events[i].midi) << c.text;
      EXPECT_FLOAT_EQ(p.events()[i].velocity, c.events[i].velocity) << c.text;
    }
  }
}

TEST(PatternParse, BadTokensNameTheirStep) {
  struct Case {
    const char* text;
    const char* step;
  };
  // Steps count from 0. A dash at the start or after a rest is refused because there is no
  // sounding note to lengthen.
  const Case cases[] = {{"- A4", "step 0"}, {"A4 . -", "step 2"}, {". . H4", "step 2"},
                        {"x xx", "step 1"}, {"A4 A10", "step 1"}, {"!", "step 0"}};
  for (const Case& c : cases) {
    try {
      Pattern::parse(c.text);
      ADD_FAILURE() << "accepted '" << c.text << "'";
    } catch (const std::invalid_argument& e) {
      EXPECT_NE(std::string(e.what()).find(c.step), std::string::npos) << e.what();
    }
  }
}

TEST(TrackPlay, TokensSpanStepsAndPatternsFollowEachOther) {
  Track track("t", std::make_shared<GateVoice>());
  // With two steps a token, "A4 - ." fills 6 steps and its note lasts 4. The repeated A4 then
  // starts at 6 and 8, ending at 10, and is raised from 69 to 81.
  track.stepsPerToken(2).play("A4 - .").transpose(12).play("A4", 2);
  const auto notes = track.notes();
  ASSERT_EQ(notes.size(), 3u);
  EXPECT_EQ(track.steps(), 10);
  EXPECT_EQ(notes[0].step, 0);
  EXPECT_EQ(notes[0].length, 4);
  EXPECT_EQ(notes[1].step, 6);
  EXPECT_EQ(notes[1].midi, 81);
  EXPECT_EQ(notes[2].step, 8);
}

TEST(TrackPlay, ParseErrorNamesTheTrack) {
  Track track("flute", std::make_shared<GateVoice>());
  try {
    track.play("A4 Q4");
    ADD_FAILURE();
  } catch (const std::invalid_argument& e) {
    EXPECT_NE(std::string(e.what()).find("flute"), std::string::npos) << e.what();
  }
}

TEST(SongLoop, IsExactlyTheBarsLongAndRepeatsShortTracks) {
  // 60 / 120 is 0.5 s a beat, split into 4 steps.
  Song song(120.0, 4, 4, 1);  // 0.125 s a step, 2 s a bar
  song.add("melody", std::make_shared<GateVoice>()).legato(1.0).play(noteThenRests(32));
  song.add("drum", std::make_shared<GateVoice>(false))
      .legato(1.0)
      .play("x . . . . . . . . . . . . . . .");
  const AudioBuffer out = song.renderLoop();
  ASSERT_EQ(out.frames(), secondsToFrames(4.0));
  // The one-bar drum plays again at the second bar.
  EXPECT_NEAR(out.channel(0)[secondsToFrames(2.0) + 10], 0.8f, 1e-6);
  // Both tracks start here and are summed without scaling: 0.8 + 0.8.
  EXPECT_NEAR(out.channel(0)[10], 1.6f, 1e-6);
  EXPECT_NEAR(out.channel(0)[secondsToFrames(1.0)], 0.0f, 1e-6);
}

TEST(SongLoop, NoteRingingPastTheEndSoundsAtTheStart) {
  Song song(120.0, 4, 4, 1);
  song.add("late", std::make_shared<GateVoice>(true, 0.5))
      .legato(1.0)
      .play(". . . . . . . . . . . . . . . C5");
  // The note starts at step 15, 1.875 s in, and lasts 0.125 s plus 0.5 s of ring. It ends at 2.5
  // s, so it must fill the loop's first 0.5 s: heard at 0.4 s, gone at 0.6 s.
  const AudioBuffer out = song.renderLoop();
  ASSERT_EQ(out.frames(), secondsToFrames(2.0));
  EXPECT_NEAR(out.channel(0).back(), 0.8f, 1e-6);
  EXPECT_NEAR(out.channel(0)[secondsToFrames(0.4)], 0.8f, 1e-6);
  EXPECT_NEAR(out.channel(0)[secondsToFrames(0.6)], 0.0f, 1e-6);
}

TEST(SongLoop, LayoutsThatCannotLoopAreRefused) {
  const auto voice = std::make_shared<GateVoice>();
  struct Case {
    const char* what;
    std::vector<std::string> tracks;
  };
  // A bar has 16 steps. The 48 and 32 step tracks are whole bars, but 32 does not go evenly into
  // 48, so the shorter one would be cut off mid-pattern.
  const Case cases[] = {
      {"no tracks", {}},
      {"half a bar", {noteThenRests(8)}},
      {"a track that does not divide the song", {noteThenRests(48), noteThenRests(32)}},
      {"an empty track", {noteThenRests(16), ""}},
  };
  for (const Case& c : cases) {
    Song song(100.0, 4, 4);
    for (const std::string& text : c.tracks) {
      song.add("t", voice).play(text);
    }
    EXPECT_THROW(song.renderLoop(), std::invalid_argument) << c.what;
  }
}

TEST(SongLoop, HitWithoutPitchOnAPitchedVoiceIsRefused) {
  Song song(100.0, 4, 4);
  song.add("flute", std::make_shared<GateVoice>(true)).play("x . . . . . . . . . . . . . . .");
  EXPECT_THROW(song.renderLoop(), std::invalid_argument);
}

TEST(SongOnce, KeepsTheRingOutAndEndsInSilence) {
  Song song(120.0, 4, 4, 2);
  song.add("long", std::make_shared<GateVoice>(true, 0.4)).play("A4 - - -");
  const AudioBuffer out = song.renderOnce(1.0);
  // Four steps last 0.5 s. The bound asks for 0.3 s of the 0.4 s ring, which leaves room for a
  // gate slightly shorter than the steps, as legato is not set here.
  EXPECT_GT(out.seconds(), 0.5 + 0.3);
  EXPECT_LE(out.seconds(), 0.5 + 1.0);
  EXPECT_EQ(out.channel(0).back(), 0.0f);
  EXPECT_EQ(out.channel(1).back(), 0.0f);
}

}  // namespace
}  // namespace soundgen
