/*
 * Turns the command line into an Options value, or throws OptionsError with a message for the
 * user. ParseOptions walks the arguments once, and each option that takes a value fetches it from
 * the next argument and passes it through a helper that checks its form. Rules that involve two
 * options are tested after the walk, when their order no longer matters. Whether a scene or level
 * exists is not decided here but later, by CheckStart. HelpText holds the matching usage text.
 */
#include "app/Options.h"

#include <algorithm>
#include <charconv>
#include <cstdlib>

#include "engine/web/AddressPolicy.h"

namespace app {
namespace {

// Both limits are inclusive: ParseSize accepts sides of exactly 180 and 8192.
constexpr int kSmallestSide = 180;
constexpr int kLargestSide = 8192;

// T sets the accepted range, as from_chars reports a value that does not fit as an error. It also
// takes no leading blank or plus sign, and no minus for an unsigned T. Since ptr must reach the
// end, "12x" is refused instead of being read as 12.
template <class T>
T ParseNumber(const std::string& option, const std::string& text) {
  T value{};
  const char* end = text.data() + text.size();
  auto [ptr, ec] = std::from_chars(text.data(), end, value);
  if (ec != std::errc() || ptr != end) {
    throw OptionsError{option + " needs a number, got '" + text + "'"};
  }
  return value;
}

double ParseSeconds(const std::string& option, const std::string& text) {
  char* end = nullptr;
  double value = std::strtod(text.c_str(), &end);
  // Written as a negation so that "nan" is refused too: every comparison with NaN is false, and
  // value < 0 would let it through.
  if (text.empty() || end != text.c_str() + text.size() || !(value >= 0)) {
    throw OptionsError{option + " needs a number of seconds, got '" + text + "'"};
  }
  return value;
}

constexpr size_t kScrambleKeyLength = 5;

// The word "manifest" is passed on as it stands, before the address check could refuse it. For
// other text, AddressRefusal gives the reason against it, or an empty string when it has none. A
// "file:" address is turned down here even in that case, and the message then carries no reason in
// brackets.
std::string ParseBundleServer(const std::string& option, const std::string& text) {
  if (text == "manifest") return text;
  const std::string refusal = eng::AddressRefusal(text);
  if (!refusal.empty() || text.rfind("file:", 0) == 0) {
    throw OptionsError{option +
                       " needs an https address, http://127.0.0.1:PORT or 'manifest', got '" +
                       text + "'" + (refusal.empty() ? "" : " (" + refusal + ")")};
  }
  return text;
}

// The bounds leave out the space (0x20) and DEL (0x7f), so 0x21 to 0x7e remain. Length is counted
// in bytes, which equals characters for this range. Unlike the other parsers' messages, this one
// does not repeat the text it was given.
std::string ParseScrambleKey(const std::string& option, const std::string& text) {
  const bool printable = std::all_of(text.begin(), text.end(), [](char c) {
    return static_cast<unsigned char>(c) > 0x20 && static_cast<unsigned char>(c) < 0x7f;
  });
  if (text.size() != kScrambleKeyLength || !printable) {
    throw OptionsError{option + " needs five printable ASCII characters"};
  }
  return text;
}

// "1024x768": each side within what a window or a frame can be.
FrameSize ParseSize(const std::string& option, const std::string& text) {
  const size_t x = text.find('x');
  if (x == std::string::npos)
    throw OptionsError{option + " needs WIDTHxHEIGHT, got '" + text + "'"};
  // Splits at the first 'x' only: for "1024x768x2" the second part is "768x2", which ParseNumber
  // refuses. A missing side, as in "x768", fails there as well, since an empty text is no number.
  // The width is parsed first, so its error wins when both are bad.
  FrameSize size{ParseNumber<int>(option, text.substr(0, x)),
                 ParseNumber<int>(option, text.substr(x + 1))};
  if (size.width < kSmallestSide || size.height < kSmallestSide || size.width > kLargestSide ||
      size.height > kLargestSide) {
    throw OptionsError{option + " needs sides of " + std::to_string(kSmallestSide) + " to " +
                       std::to_string(kLargestSide) + " pixels, got '" + text + "'"};
  }
  return size;
}

}  // namespace

std::string HelpText() {
  // The compiler joins these literals into one string, so a line of output ends only where a piece
  // has "\n"; pieces without it run on into the next. A new option needs an entry here as well as
  // a branch in ParseOptions.
  return "usage: windfist [options]\n"
         "  --help               this text\n"
         "  --headless           no window and no sound; fixed frames of 1/60 s, as fast as "
         "possible;\n"
         "                       without --frames, --seconds or --script it stops after 1 s\n"
         "  --frames N           stop after N frames\n"
         "  --seconds S          stop after S seconds of game time\n"
         "  --data-dir DIR       the persistent data folder (default: the per-user data folder)\n"
         "  --resources DIR      the shipped resources folder (default: beside the program)\n"
         "  --seed N             seed the random generator, for repeatable runs\n"
         "  --scene ID           start in the scene of that id or name\n"
         "  --level N            start in the play scene of level N\n"
         "  --script FILE        play a timed input script\n"
         "  --log FILE           write the event log to FILE (default: standard error)\n"
         "  --screenshot FILE    save the last frame as PNG\n"
         "  --test-mode          the game's test mode: a label on the main menu, no messages to\n"
         "                       the host application, the revive video simulated\n"
         "  --test-keys          the test keys: G wins, L loses, 1 and 2 hit every fighter, ...\n"
         "  --stats              log the frame's cost once a second (frame ms=... max_ms=... "
         "draw_ms=...\n"
         "                       sprites=N rss_kb=N: the longest frame, the resident size)\n"
         "  --bundle-server URL  fetch the asset bundles from this server (https, or plain http\n"
         "                       on 127.0.0.1); 'manifest' for the manifest's own addresses;\n"
         "                       without it the bundles shipped with the game are used\n"
         "  --offline            act as if the device had no network\n"
         "  --scramble-key KEY   the five-character key of the scrambled downloads\n"
         "  --autoplay           the autoplay bot plays the hero through the keys and taps a "
         "player\n"
         "                       makes; the run ends after its levels (one with --level, "
         "otherwise\n"
         "                       every level once)\n"
         "  --levels N           with --autoplay: the levels the bot plays in a row\n"
         "  --record FILE        write the run's input as a script that replays it "
         "(--script)\n"
         "  --log-effects        log each screen shake, flash, zoom punch, slow motion and\n"
         "                       hit-stop as it happens (effect kind=...)\n"
         "  --size WxH           the window's size, or the headless frame's (default 1280x720)\n";
}

Options ParseOptions(const std::vector<std::string>& args) {
  Options o;
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    // Moves i on to the value, so a branch may call this only once, and the loop's own ++i then
    // steps to the next option. arg stays bound to the option's name, which keeps later messages
    // right. The next argument is taken whatever it looks like: in "--seconds -1" the "-1" reaches
    // ParseSeconds and is refused there.
    auto value = [&]() -> std::string {
      if (i + 1 >= args.size()) throw OptionsError{arg + " needs a value"};
      return args[++i];
    };
    // An empty folder, scene or file name would quietly mean the default.
    auto nonEmpty = [&]() -> std::string {
      std::string text = value();
      if (text.empty()) throw OptionsError{arg + " needs a value, got an empty one"};
      return text;
    };
    // Help does not end the walk, so a bad argument after it still throws. When an option is
    // repeated, the last value wins.
    if (arg == "--help" || arg == "-h") {
      o.help = true;
    } else if (arg == "--headless") {
      o.headless = true;
    } else if (arg == "--frames") {
      o.frames = ParseNumber<long long>(arg, value());
      // The signed type lets "-1" parse, so that it gets this more precise message. Zero is
      // allowed.
      if (*o.frames < 0) throw OptionsError{"--frames needs a count of 0 or more"};
    } else if (arg == "--seconds") {
      o.seconds = ParseSeconds(arg, value());
    } else if (arg == "--data-dir") {
      o.dataDir = nonEmpty();
    } else if (arg == "--resources") {
      o.resourcesDir = nonEmpty();
    } else if (arg == "--seed") {
      // Being unsigned, the seed covers the full range of unsigned long long, and "-1" is refused
      // rather than wrapped round.
      o.seed = ParseNumber<unsigned long long>(arg, value());
    } else if (arg == "--scene") {
      o.scene = nonEmpty();
    } else if (arg == "--level") {
      o.level = ParseNumber<int>(arg, value());
    } else if (arg == "--script") {
      o.scriptFile = nonEmpty();
    } else if (arg == "--log") {
      o.logFile = nonEmpty();
    } else if (arg == "--screenshot") {
      o.screenshotFile = nonEmpty();
    } else if (arg == "--test-mode") {
      o.testMode = true;
    } else if (arg == "--test-keys") {
      o.testKeys = true;
    } else if (arg == "--stats") {
      o.stats = true;
    } else if (arg == "--bundle-server") {
      o.bundleServer = ParseBundleServer(arg, value());
    } else if (arg == "--offline") {
      o.offline = true;
    } else if (arg == "--scramble-key") {
      o.scrambleKey = ParseScrambleKey(arg, value());
    } else if (arg == "--autoplay") {
      o.autoplay = true;
    } else if (arg == "--levels") {
      o.autoplayLevels = ParseNumber<int>(arg, value());
      if (*o.autoplayLevels < 1) throw OptionsError{"--levels needs a count of 1 or more"};
    } else if (arg == "--record") {
      o.recordFile = nonEmpty();
    } else if (arg == "--log-effects") {
      o.logEffects = true;
    } else if (arg == "--size") {
      o.size = ParseSize(arg, value());
    } else {
      throw OptionsError{"unknown option '" + arg + "' (see --help)"};
    }
  }
  // An empty scene means that none was given, while level is an optional, so "--level 0" counts as
  // given and clashes with --scene too.
  if (!o.scene.empty() && o.level) throw OptionsError{"--scene and --level exclude each other"};
  // Tested only now so that "--levels 3 --autoplay" works as well as the reverse order.
  if (o.autoplayLevels && !o.autoplay) throw OptionsError{"--levels needs --autoplay"};
  return o;
}

}  // namespace app
