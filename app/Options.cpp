#include "app/Options.h"

#include <charconv>
#include <cstdlib>

namespace app {
namespace {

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
  if (text.empty() || end != text.c_str() + text.size() || !(value >= 0)) {
    throw OptionsError{option + " needs a number of seconds, got '" + text + "'"};
  }
  return value;
}

}  // namespace

std::string HelpText() {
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
         "  --stats              log the frame's cost once a second (frame ms=... draw_ms=... "
         "sprites=N)\n";
}

Options ParseOptions(const std::vector<std::string>& args) {
  Options o;
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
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
    if (arg == "--help" || arg == "-h") {
      o.help = true;
    } else if (arg == "--headless") {
      o.headless = true;
    } else if (arg == "--frames") {
      o.frames = ParseNumber<long long>(arg, value());
      if (*o.frames < 0) throw OptionsError{"--frames needs a count of 0 or more"};
    } else if (arg == "--seconds") {
      o.seconds = ParseSeconds(arg, value());
    } else if (arg == "--data-dir") {
      o.dataDir = nonEmpty();
    } else if (arg == "--resources") {
      o.resourcesDir = nonEmpty();
    } else if (arg == "--seed") {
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
    } else {
      throw OptionsError{"unknown option '" + arg + "' (see --help)"};
    }
  }
  if (!o.scene.empty() && o.level) throw OptionsError{"--scene and --level exclude each other"};
  return o;
}

}  // namespace app
