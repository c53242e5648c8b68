#include "app/Runner.h"

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iostream>
#include <optional>
#include <sstream>
#include <system_error>

#include <unistd.h>

#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#endif

#include "app/Autoplay.h"
#include "app/FrameLoop.h"
#include "app/FrameStats.h"
#include "app/Frontend.h"
#include "app/GameStart.h"
#include "app/InputRecorder.h"
#include "app/InputScript.h"
#include "engine/audio/Audio.h"
#include "engine/core/Application.h"
#include "engine/core/Guard.h"
#include "engine/core/Log.h"
#include "engine/core/Platform.h"
#include "engine/core/Random.h"
#include "engine/core/Resources.h"
#include "engine/core/Scenes.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/files/Files.h"
#include "engine/input/Gamepads.h"
#include "engine/input/Input.h"
#include "engine/render/Renderer.h"
#include "engine/ui/UiPath.h"
#include "engine/web/Network.h"
#include "engine/web/WebRequest.h"
#include "game/assets/AssetSettings.h"
#include "game/host/HostBridge.h"

namespace app {
namespace {

constexpr float kHeadlessFrame = 1.0f / 60.0f;
constexpr double kHeadlessRequestWait = 60;  // longer than any request's own timeouts
constexpr long long kUnboundedHeadlessFrames = 60;
constexpr int kScriptPadIds = 1000;

constexpr std::size_t kLongestScript = 16u << 20;  // 16 MB
// A headless script without quit ends this long (unscaled) after its last action.
constexpr double kScriptTail = 1.0;

// The whole script file; false with the reason in error when it is no readable file or is
// longer than a script can be.
bool ReadScript(const std::string& path, std::string& out, std::string& error) {
  std::error_code ec;
  if (std::filesystem::is_directory(path, ec)) {
    error = "the script '" + path + "' is a folder";
    return false;
  }
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    error = "cannot read the script '" + path + "'";
    return false;
  }
  std::string text(kLongestScript + 1, '\0');
  in.read(text.data(), static_cast<std::streamsize>(text.size()));
  text.resize(static_cast<std::size_t>(in.gcount()));
  if (text.size() > kLongestScript) {
    error = "the script '" + path + "' is longer than 16 MB";
    return false;
  }
  out = std::move(text);
  return true;
}

// A data folder the game can keep its saves in: an existing folder, or one it can create.
bool UsableDataFolder(const std::string& path, std::string& error) {
  namespace fs = std::filesystem;
  std::error_code ec;
  if (fs::exists(path, ec) && !fs::is_directory(path, ec)) {
    error = "the data folder '" + path + "' is a file";
    return false;
  }
  fs::create_directories(path, ec);
  if (ec || !fs::is_directory(path, ec) || ::access(path.c_str(), W_OK | X_OK) != 0) {
    error = "cannot use the data folder '" + path + "': it cannot be created or written";
    return false;
  }
  return true;
}

// On a Linux desktop a window needs an X11 or Wayland display (or a video driver asked for by
// name): without one SDL would fall back to drawing off screen, as fast as it can, unseen. On the
// web the display is the page: the program run under node has none.
bool DisplayAvailable() {
#if defined(__EMSCRIPTEN__)
  return EM_ASM_INT({ return typeof document == 'undefined' ? 0 : 1; }) != 0;
#elif defined(__linux__) && !defined(__ANDROID__)
  for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "SDL_VIDEODRIVER"}) {
    const char* value = std::getenv(name);
    if (value && *value) return true;
  }
  return false;
#else
  return true;
#endif
}

bool UsableScreenshotPath(const std::string& path, std::string& error) {
  namespace fs = std::filesystem;
  const fs::path file(path);
  std::error_code ec;
  const fs::path folder = file.parent_path().empty() ? fs::path(".") : file.parent_path();
  if (!file.has_filename() || !fs::is_directory(folder, ec)) {
    error = "cannot save the screenshot '" + path + "': no folder '" + folder.string() + "'";
    return false;
  }
  return true;
}

// Plays the script's actions as their times come; a tapped key is released one frame later.
class ScriptPlayer {
 public:
  explicit ScriptPlayer(std::vector<ScriptAction> actions) : actions_(std::move(actions)) {}

  // Hears every host callback the script delivers (a recorder).
  std::function<void(const ScriptAction&)> onHost;

  // Whether every action was applied more than the tail's time ago (an empty script's tail
  // counts from the start).
  bool Done(double now) const {
    if (next_ < actions_.size()) return false;
    const double last = actions_.empty() ? 0 : actions_.back().at;
    return now >= last + kScriptTail - 1e-9;
  }

  // Applies the actions that are due; returns false when the script quits.
  bool Apply(double now) {
    for (auto key : releaseNextFrame_) eng::Input::KeyEvent(key, false);
    releaseNextFrame_.clear();
    if (liftNextFrame_) eng::Input::PointerEvent(eng::Input::PointerAction::Up, *liftNextFrame_);
    liftNextFrame_.reset();
    for (auto button : padUpNextFrame_) eng::Gamepads::ButtonEvent(padId_, button, false);
    padUpNextFrame_.clear();
    while (next_ < actions_.size() && actions_[next_].at <= now + 1e-9) {
      const ScriptAction& a = actions_[next_++];
      if (!ApplyOne(a)) return false;
    }
    return true;
  }
  // Screenshots are taken after the frame they are due in has been drawn.
  void TakeScreenshots(Frontend& frontend) {
    for (auto& file : screenshots_) frontend.SaveScreenshot(file);
    screenshots_.clear();
  }

 private:
  bool ApplyOne(const ScriptAction& a) {
    using K = ScriptAction::Kind;
    switch (a.kind) {
      case K::KeyDown:
        eng::Input::KeyEvent(a.key, true);
        break;
      case K::KeyUp:
        eng::Input::KeyEvent(a.key, false);
        break;
      case K::KeyTap:
        eng::Input::KeyEvent(a.key, true);
        releaseNextFrame_.push_back(a.key);
        break;
      case K::PointerDown:
        eng::Input::PointerEvent(eng::Input::PointerAction::Down, a.point);
        break;
      case K::PointerMove:
        eng::Input::PointerEvent(eng::Input::PointerAction::Move, a.point);
        break;
      case K::PointerUp:
        eng::Input::PointerEvent(eng::Input::PointerAction::Up, a.point);
        break;
      case K::TouchDown:
        eng::Input::PointerEvent(a.pointer, eng::Input::PointerAction::Down, a.point);
        break;
      case K::TouchMove:
        eng::Input::PointerEvent(a.pointer, eng::Input::PointerAction::Move, a.point);
        break;
      case K::TouchUp:
        eng::Input::PointerEvent(a.pointer, eng::Input::PointerAction::Up, a.point);
        break;
      case K::Tap:
        if (auto at = UiCentre(a, "tap")) {
          eng::Input::PointerEvent(eng::Input::PointerAction::Down, *at);
          liftNextFrame_ = at;
        }
        break;
      case K::Press:
        if (auto at = UiCentre(a, "press"))
          eng::Input::PointerEvent(eng::Input::PointerAction::Down, *at);
        break;
      case K::Release:
        // A release whose object is gone still lifts the pointer, where it is.
        eng::Input::PointerEvent(eng::Input::PointerAction::Up,
                                 UiCentre(a, "release").value_or(eng::Input::PointerPosition()));
        break;
      case K::PadAdd:
        // Each scripted pad has an id of its own; the pad actions go to the newest.
        eng::Gamepads::Added(++padId_, a.text);
        break;
      case K::PadRemove:
        eng::Gamepads::Removed(padId_);
        break;
      case K::PadDown:
        eng::Gamepads::ButtonEvent(padId_, a.button, true);
        break;
      case K::PadUp:
        eng::Gamepads::ButtonEvent(padId_, a.button, false);
        break;
      case K::PadTap:
        eng::Gamepads::ButtonEvent(padId_, a.button, true);
        padUpNextFrame_.push_back(a.button);
        break;
      case K::PadStick:
        eng::Gamepads::LeftStickX(padId_, a.point.x);
        eng::Gamepads::LeftStickY(padId_, -a.point.y);  // the platform's y is down
        break;
      case K::Screenshot:
        screenshots_.push_back(a.text);
        break;
      case K::Host:
        if (onHost) onHost(a);
        DeliverHostCallback(a);
        break;
      case K::Quit:
        return false;
    }
    return true;
  }

  // The centre of the UI object a tap, press or release names; a path that names no shown
  // object is a fault of the script, logged with its line.
  static std::optional<eng::Vec2> UiCentre(const ScriptAction& a, const char* action) {
    std::string why;
    std::optional<eng::Vec2> at = eng::UiPath::Centre(a.text, &why);
    if (!at)
      eng::ReportFault(a.text, "script", action, why + " (line " + std::to_string(a.line) + ")");
    return at;
  }

  static void DeliverHostCallback(const ScriptAction& a) {
    wf::HostBridge::DeliverCallback(a.text, a.method, a.arg);
  }

  std::vector<ScriptAction> actions_;
  size_t next_ = 0;
  std::vector<eng::Input::Key> releaseNextFrame_;
  std::optional<eng::Vec2> liftNextFrame_;  // a tap's pointer lifts a frame after it went down
  // Scripted pads take ids far from the platform's.
  int padId_ = kScriptPadIds;
  std::vector<eng::Gamepads::Button> padUpNextFrame_;
  std::vector<std::string> screenshots_;
};

void ApplyAssetOptions(const Options& options) {
  wf::AssetSettings::bundleServer = options.bundleServer;
  if (!options.scrambleKey.empty()) wf::AssetSettings::scrambleKey = options.scrambleKey;
  eng::Network::SetOffline(options.offline);
}

// The bot plays one level when it starts in one, otherwise every level once.
int AutoplayLevels(const Options& options) {
  if (options.autoplayLevels) return *options.autoplayLevels;
  if (options.level) return 1;
  return std::max(LevelCount(), 1);
}

// The command that plays a recorded run again: the same start, seed and test mode, headless.
std::string ReplayCommand(const Options& options, unsigned long long seed) {
  std::string command = "windfist --headless --seed " + std::to_string(seed);
  if (options.level) command += " --level " + std::to_string(*options.level);
  if (!options.scene.empty()) command += " --scene " + options.scene;
  if (options.testMode) command += " --test-mode";
  if (!options.resourcesDir.empty()) command += " --resources " + options.resourcesDir;
  command += " --data-dir COPY --script " + options.recordFile;
  if (!options.dataDir.empty()) command += "\n#   (COPY: a copy of " + options.dataDir + ")";
  return command;
}

int Fail(const std::string& message) {
  std::cerr << "windfist: " << message << "\n";
  return 2;
}

// What a run keeps from one frame to the next, until it ends.
class Session {
 public:
  Session(const Options& options, std::unique_ptr<Frontend> frontend,
          std::vector<ScriptAction> script, std::unique_ptr<InputRecorder> recorder)
      : options_(options),
        frontend_(std::move(frontend)),
        player_(std::move(script)),
        recorder_(std::move(recorder)) {
    // A headless run with nothing to bound it would never end: it stops after one second,
    // or, with the bot, once the bot has played its levels.
    frameLimit_ = options_.frames;
    if (options_.stats) stats_.emplace();
    if (options_.autoplay) autoplay_.emplace(AutoplayLevels(options_));
    if (!frontend_->realTime() && !options_.frames && !options_.seconds &&
        options_.scriptFile.empty() && !options_.autoplay) {
      frameLimit_ = kUnboundedHeadlessFrames;
    }
    if (recorder_) {
      player_.onHost = [this](const ScriptAction& a) { recorder_->Host(a.text, a.method, a.arg); };
    }
    // A headless script that never quits ends a second after its last action.
    endsWithScript_ = !frontend_->realTime() && !options_.scriptFile.empty() && !options_.frames &&
                      !options_.seconds;
  }

  bool realTime() const { return frontend_->realTime(); }

  // One frame: input, the world's tick, drawing. False when the run ends.
  bool Frame() {
    eng::Input::BeginFrame();
    if (!frontend_->PumpEvents()) return false;
    if (!player_.Apply(eng::Time::unscaledTime())) return false;
    if (autoplay_) autoplay_->Frame();

    float dt = kHeadlessFrame;
    if (frontend_->realTime()) {
      auto now = std::chrono::steady_clock::now();
      dt = std::chrono::duration<float>(now - last_).count();
      last_ = now;
    } else {
      WaitForRequests();
    }
    eng::World::Instance().Tick(dt);
    frontend_->Present();
    player_.TakeScreenshots(*frontend_);
    if (stats_) {
      auto frameEnd = std::chrono::steady_clock::now();
      stats_->Add(std::chrono::duration<double>(frameEnd - frameStart_).count(), dt,
                  eng::Renderer::Current());
      frameStart_ = frameEnd;
    }

    if (eng::Application::quitRequested()) return false;
    if (autoplay_ && autoplay_->Done()) return false;
    if (endsWithScript_ && player_.Done(eng::Time::unscaledTime())) return false;
    if (frameLimit_ && eng::Time::frameCount() >= *frameLimit_) return false;
    if (options_.seconds && eng::Time::time() >= *options_.seconds - 1e-9) return false;
    return true;
  }

  // Headless frames are not paced by the clock: a download would take as many frames as the
  // machine happens to run. Waiting here for the requests of the frame before makes a headless
  // run the same every time; a stalled request still ends by its own timeouts. (The browser's
  // requests complete only between frames, so there it cannot wait.)
  static void WaitForRequests() {
#ifndef __EMSCRIPTEN__
    eng::WebRequest::WaitIdle(kHeadlessRequestWait);
#endif
  }

  void Finish() {
    if (!options_.screenshotFile.empty()) frontend_->SaveScreenshot(options_.screenshotFile);
    if (autoplay_) autoplay_->Finish();
    if (recorder_) recorder_->Stop();
    eng::log::Event("quit");
    eng::World::Instance().Clear();
    eng::WebRequest::ShutDown();
    eng::Audio::Close();
    frontend_.reset();
    eng::log::Close();
  }

 private:
  Options options_;
  std::unique_ptr<Frontend> frontend_;
  ScriptPlayer player_;
  std::unique_ptr<InputRecorder> recorder_;
  std::optional<Autoplay> autoplay_;
  std::optional<long long> frameLimit_;
  bool endsWithScript_ = false;
  std::optional<FrameStats> stats_;
  std::chrono::steady_clock::time_point last_ = std::chrono::steady_clock::now();
  std::chrono::steady_clock::time_point frameStart_ = last_;
};

}  // namespace

int Run(const Options& options) {
  eng::platform::SetUpMemory();
  if (!options.logFile.empty() && !eng::log::OpenFile(options.logFile)) {
    return Fail("cannot write the log file '" + options.logFile + "'");
  }
  std::vector<ScriptAction> script;
  std::string error;
  if (!options.scriptFile.empty()) {
    std::string text;
    if (!ReadScript(options.scriptFile, text, error)) return Fail(error);
    try {
      script = ParseScript(text);
    } catch (const ScriptError& e) {
      return Fail(options.scriptFile + ":" + std::to_string(e.line) + ": " + e.message);
    }
  }
  if (!options.resourcesDir.empty()) {
    std::error_code ec;
    if (!std::filesystem::is_directory(options.resourcesDir, ec)) {
      return Fail("no resources folder '" + options.resourcesDir + "'");
    }
    eng::Resources::SetRoot(options.resourcesDir);
  }
  if (!options.dataDir.empty() && !UsableDataFolder(options.dataDir, error)) return Fail(error);
  if (!options.screenshotFile.empty() && !UsableScreenshotPath(options.screenshotFile, error)) {
    return Fail(error);
  }
  if (!CheckStart(options, error)) return Fail(error);
  // A recorded run needs a known seed to be played again: one is drawn when none is given.
  std::optional<unsigned long long> seed = options.seed;
  if (!seed && !options.recordFile.empty()) {
    seed = static_cast<unsigned long long>(
        std::chrono::system_clock::now().time_since_epoch().count());
  }
  if (seed) eng::Random::Seed(*seed);
  std::unique_ptr<InputRecorder> recorder;
  if (!options.recordFile.empty()) {
    recorder = std::make_unique<InputRecorder>(options.recordFile, ReplayCommand(options, *seed));
    if (!recorder->ok()) return Fail("cannot write the recording '" + options.recordFile + "'");
    eng::log::NameReplay(options.recordFile);
  }
  if (!options.dataDir.empty()) eng::files::SetPersistentDataPath(options.dataDir);
  ApplyAssetOptions(options);

  std::unique_ptr<Frontend> frontend;
  const FrameSize size = options.size.value_or(FrameSize{});
  if (!options.headless && !DisplayAvailable()) {
    return Fail("no display: run with --headless to play without a window");
  }
  if (!options.headless) {
    std::string why;
    frontend = MakeWindowFrontend(why, size.width, size.height);
    if (!frontend)
      return Fail("no display (" + why + "): run with --headless to play without a window");
  }
  if (!frontend) {
    eng::Audio::UseSilentBackend();
    frontend = MakeHeadlessFrontend(size.width, size.height);
  } else {
    eng::Audio::OpenInBackground();
  }

  eng::Scenes::Install();
  StartGame(options);

  auto session = std::make_shared<Session>(options, std::move(frontend), std::move(script),
                                           std::move(recorder));
  RunFrames(
      session->realTime(), [session] { return session->Frame(); },
      [session] { session->Finish(); });
  return 0;
}

}  // namespace app
