#pragma once

#include <optional>
#include <string>
#include <vector>

namespace app {

struct FrameSize {
  int width = 0;
  int height = 0;
};

// The command line of the windfist program.
struct Options {
  bool help = false;
  bool headless = false;
  std::optional<long long> frames;
  std::optional<double> seconds;
  std::string dataDir;
  std::string resourcesDir;
  std::optional<unsigned long long> seed;
  std::string scene;
  std::optional<int> level;
  std::string scriptFile;
  std::string logFile;
  std::string screenshotFile;
  // The game's test mode (the main menu's own setting; off by default on the desktop).
  bool testMode = false;
  // The test keys (docs/CONTROLS.md): off for a player, who could lose a level to key L.
  bool testKeys = false;
  bool stats = false;
  std::string bundleServer;
  bool offline = false;
  std::string scrambleKey;
  // The autoplay bot plays; with autoplayLevels it stops after that many level ends.
  bool autoplay = false;
  std::optional<int> autoplayLevels;
  std::string recordFile;
  // Log every game-feel effect as it happens (`effect kind=...`).
  bool logEffects = false;
  // The window's size, or the headless frame's, in pixels (default 1280 x 720).
  std::optional<FrameSize> size;
};

// Thrown for a bad command line; its text is the one-line error to print.
struct OptionsError {
  std::string message;
};

Options ParseOptions(const std::vector<std::string>& args);
std::string HelpText();

}  // namespace app
