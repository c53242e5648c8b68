/*
 * Checks how command lines and input scripts are read, without starting the game. Options go in as
 * a list of words and come back as one struct, or an OptionsError is thrown. Scripts go in as text
 * and come back as actions sorted by time, or a ScriptError carries the number of the bad line.
 * The good inputs and the bad ones sit close to the same limits, so together they pin down what is
 * accepted.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/InputScript.h"
#include "app/Options.h"

namespace {

TEST(Options, ParsesEveryOption) {
  auto o = app::ParseOptions({"--headless",
                              "--frames",
                              "600",
                              "--seconds",
                              "2.5",
                              "--data-dir",
                              "d",
                              "--resources",
                              "r",
                              "--seed",
                              "9",
                              "--level",
                              "4",
                              "--script",
                              "s.txt",
                              "--log",
                              "l.txt",
                              "--screenshot",
                              "p.png",
                              "--stats",
                              "--test-keys",
                              "--bundle-server",
                              "http://127.0.0.1:8765",
                              "--offline",
                              "--scramble-key",
                              "K3y!x",
                              "--autoplay",
                              "--levels",
                              "7",
                              "--record",
                              "r.txt"});
  EXPECT_TRUE(o.headless);
  EXPECT_TRUE(o.stats);
  EXPECT_TRUE(o.testKeys);
  EXPECT_EQ(*o.frames, 600);
  EXPECT_DOUBLE_EQ(*o.seconds, 2.5);
  EXPECT_EQ(o.dataDir, "d");
  EXPECT_EQ(o.resourcesDir, "r");
  EXPECT_EQ(*o.seed, 9u);
  EXPECT_EQ(*o.level, 4);
  EXPECT_EQ(o.scriptFile, "s.txt");
  EXPECT_EQ(o.logFile, "l.txt");
  EXPECT_EQ(o.screenshotFile, "p.png");
  EXPECT_EQ(o.bundleServer, "http://127.0.0.1:8765");
  EXPECT_TRUE(o.offline);
  EXPECT_EQ(o.scrambleKey, "K3y!x");
  for (const char* server : {"https://downloads.example.org/windfist", "manifest"}) {
    EXPECT_EQ(app::ParseOptions({"--bundle-server", server}).bundleServer, server);
  }
  EXPECT_TRUE(o.autoplay);
  EXPECT_EQ(*o.autoplayLevels, 7);
  EXPECT_EQ(o.recordFile, "r.txt");
}

TEST(Options, RejectsBadCommandLines) {
  const std::vector<std::vector<std::string>> bad = {
      {"--frames"},
      {"--frames", "ten"},
      {"--frames", "-3"},
      {"--seconds", "x"},
      {"--seed", "1.5"},
      {"--bogus"},
      {"--level", "2", "--scene", "menu"},
      {"--bundle-server", "http://downloads.example.org"},  // plain http off this machine
      {"--bundle-server", "http://localhost:8765"},
      {"--bundle-server", "file:///tmp/bundles"},
      {"--bundle-server", "ftp://127.0.0.1/"},
      {"--scramble-key", "four"},
      {"--scramble-key", "sixsix"},
      {"--scramble-key", "sp ce"},
      {"--levels", "3"},  // without --autoplay
      {"--autoplay", "--levels", "0"},
      {"--record", ""},
  };
  for (const auto& args : bad) {
    EXPECT_THROW(app::ParseOptions(args), app::OptionsError) << args.front();
  }
}

// The lines are out of order on purpose: the key at 2.0 s is written first but comes back third,
// after the actions at 0.5 and 1 s. Comments and blank lines yield no action, so eight lines give
// six.
TEST(Script, ParsesActionsInTimeOrder) {
  auto actions = app::ParseScript(
      "# warm-up\n"
      "\n"
      "2.0 key G   # win\n"
      "0.5 key-down Keypad 1\n"
      "1 pointer-down 0.25 0.75\n"
      "3 host GameManager OnVedioOver ok done\n"
      "5 screenshot out/shot.png\n"
      "6 quit\n");
  ASSERT_EQ(actions.size(), 6u);
  EXPECT_EQ(actions[0].kind, app::ScriptAction::Kind::KeyDown);
  // A key name may contain a space, so "Keypad 1" is read as one key.
  EXPECT_EQ(actions[0].key, SDL_SCANCODE_KP_1);
  EXPECT_EQ(actions[1].kind, app::ScriptAction::Kind::PointerDown);
  EXPECT_FLOAT_EQ(actions[1].point.x, 0.25f);
  EXPECT_EQ(actions[2].key, SDL_SCANCODE_G);
  EXPECT_EQ(actions[3].text, "GameManager");
  EXPECT_EQ(actions[3].method, "OnVedioOver");
  // The argument of a host call is the rest of the line, spaces included.
  EXPECT_EQ(actions[3].arg, "ok done");
  EXPECT_EQ(actions[4].text, "out/shot.png");
  EXPECT_EQ(actions[5].kind, app::ScriptAction::Kind::Quit);
}

TEST(Script, ParsesTouchesOfEveryFingerAndTapsOnUiPaths) {
  auto actions = app::ParseScript(
      "0 touch-down 1 0.2 0.8\n"
      "0.1 touch-move 1 0.25 0.8\n"
      "0.2 tap Canvas/UI/btn_attack\n"
      "0.3 press Canvas/UI/fight/btn_skill1\n"
      "0.4 release Canvas/UI/fight/btn_skill1\n"
      "0.5 touch-up 9 1 0\n");
  using K = app::ScriptAction::Kind;
  ASSERT_EQ(actions.size(), 6u);
  EXPECT_EQ(actions[0].kind, K::TouchDown);
  EXPECT_EQ(actions[0].pointer, 1);
  EXPECT_FLOAT_EQ(actions[0].point.y, 0.8f);
  EXPECT_EQ(actions[1].kind, K::TouchMove);
  EXPECT_FLOAT_EQ(actions[1].point.x, 0.25f);
  EXPECT_EQ(actions[2].kind, K::Tap);
  EXPECT_EQ(actions[2].text, "Canvas/UI/btn_attack");
  EXPECT_EQ(actions[3].kind, K::Press);
  EXPECT_EQ(actions[4].kind, K::Release);
  EXPECT_EQ(actions[4].text, "Canvas/UI/fight/btn_skill1");
  EXPECT_EQ(actions[5].kind, K::TouchUp);
  // Finger 9 is accepted here while 10 and -1 are refused in the test below; the point 1 0 shows
  // that the edges of the 0 to 1 range are valid.
  EXPECT_EQ(actions[5].pointer, 9);
  // The pointer actions name no finger and get pointer 0.
  EXPECT_EQ(app::ParseScript("1 pointer-down 0.5 0.5\n")[0].pointer, 0);
}

TEST(Script, AMalformedLineNamesItsNumber) {
  struct Case {
    const char* text;
    int line;
  };
  for (const Case& c : {Case{"1 key G\nsoon key G\n", 2}, Case{"1 key NoSuchKey\n", 1},
                        Case{"\n\n1 pointer-down 2 0\n", 3}, Case{"1 pointer-up 0.5\n", 1},
                        Case{"1 dance\n", 1}, Case{"1 quit now\n", 1}, Case{"1 screenshot\n", 1},
                        Case{"# c\n1 host Obj\n", 2}, Case{"1 tap\n", 1}, Case{"1 release\n", 1},
                        Case{"1 touch-down 0.5 0.5\n", 1}, Case{"1 touch-down 10 0.5 0.5\n", 1},
                        Case{"1 touch-move -1 0.5 0.5\n", 1}, Case{"1 touch-up 2 0.5\n", 1},
                        Case{"1 touch-up x 0.5 0.5\n", 1}, Case{"1 touch-down 1 1.5 0.5\n", 1}}) {
    // The exception is caught by hand because its line number is compared, which EXPECT_THROW
    // could not do.
    try {
      app::ParseScript(c.text);
      // Reached when the parser took the bad text; the failure is noted and the remaining cases
      // still run.
      ADD_FAILURE() << "accepted: " << c.text;
    } catch (const app::ScriptError& e) {
      EXPECT_EQ(e.line, c.line) << c.text;
    }
  }
}

}  // namespace
