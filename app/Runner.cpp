#include "app/Runner.h"

#include <SDL.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <optional>
#include <sstream>

#include "app/FrameLoop.h"
#include "app/FrameStats.h"
#include "app/Frontend.h"
#include "app/GameStart.h"
#include "app/InputScript.h"
#include "engine/audio/Audio.h"
#include "engine/core/Application.h"
#include "engine/core/Guard.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Resources.h"
#include "engine/core/Scenes.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/files/Files.h"
#include "engine/input/Input.h"
#include "engine/render/Renderer.h"
#include "engine/ui/UiPath.h"
#include "game/host/HostBridge.h"

namespace app {
namespace {

constexpr float kHeadlessFrame = 1.0f / 60.0f;
constexpr long long kUnboundedHeadlessFrames = 60;

bool ReadFile(const std::string& path, std::string& out) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return false;
  std::ostringstream text;
  text << in.rdbuf();
  out = text.str();
  return true;
}

// Plays the script's actions as their times come; a tapped key is released one frame later.
class ScriptPlayer {
 public:
  explicit ScriptPlayer(std::vector<ScriptAction> actions) : actions_(std::move(actions)) {}

  // Applies the actions that are due; returns false when the script quits.
  bool Apply(double now) {
    for (auto key : releaseNextFrame_) eng::Input::KeyEvent(key, false);
    releaseNextFrame_.clear();
    if (liftNextFrame_) eng::Input::PointerEvent(eng::Input::PointerAction::Up, *liftNextFrame_);
    liftNextFrame_.reset();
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
      case K::Screenshot:
        screenshots_.push_back(a.text);
        break;
      case K::Host:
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
  std::vector<std::string> screenshots_;
};

int Fail(const std::string& message) {
  std::cerr << "windfist: " << message << "\n";
  return 2;
}

// What a run keeps from one frame to the next, until it ends.
class Session {
 public:
  Session(const Options& options, std::unique_ptr<Frontend> frontend,
          std::vector<ScriptAction> script)
      : options_(options), frontend_(std::move(frontend)), player_(std::move(script)) {
    // A headless run with nothing to bound it would never end: it stops after one second.
    frameLimit_ = options_.frames;
    if (options_.stats) stats_.emplace();
    if (!frontend_->realTime() && !options_.frames && !options_.seconds &&
        options_.scriptFile.empty()) {
      frameLimit_ = kUnboundedHeadlessFrames;
    }
  }

  bool realTime() const { return frontend_->realTime(); }

  // One frame: input, the world's tick, drawing. False when the run ends.
  bool Frame() {
    eng::Input::BeginFrame();
    if (!frontend_->PumpEvents()) return false;
    if (!player_.Apply(eng::Time::unscaledTime())) return false;

    float dt = kHeadlessFrame;
    if (frontend_->realTime()) {
      auto now = std::chrono::steady_clock::now();
      dt = std::chrono::duration<float>(now - last_).count();
      last_ = now;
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
    if (frameLimit_ && eng::Time::frameCount() >= *frameLimit_) return false;
    if (options_.seconds && eng::Time::time() >= *options_.seconds - 1e-9) return false;
    return true;
  }

  void Finish() {
    if (!options_.screenshotFile.empty()) frontend_->SaveScreenshot(options_.screenshotFile);
    eng::log::Event("quit");
    eng::World::Instance().Clear();
    eng::Audio::Close();
    frontend_.reset();
    eng::log::Close();
  }

 private:
  Options options_;
  std::unique_ptr<Frontend> frontend_;
  ScriptPlayer player_;
  std::optional<long long> frameLimit_;
  std::optional<FrameStats> stats_;
  std::chrono::steady_clock::time_point last_ = std::chrono::steady_clock::now();
  std::chrono::steady_clock::time_point frameStart_ = last_;
};

}  // namespace

int Run(const Options& options) {
  if (!options.logFile.empty() && !eng::log::OpenFile(options.logFile)) {
    return Fail("cannot write the log file '" + options.logFile + "'");
  }
  std::vector<ScriptAction> script;
  if (!options.scriptFile.empty()) {
    std::string text;
    if (!ReadFile(options.scriptFile, text)) {
      return Fail("cannot read the script '" + options.scriptFile + "'");
    }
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
  if (options.seed) eng::Random::Seed(*options.seed);
  if (!options.dataDir.empty()) eng::files::SetPersistentDataPath(options.dataDir);

  std::unique_ptr<Frontend> frontend;
  if (!options.headless) {
    std::string why;
    frontend = MakeWindowFrontend(why);
    if (!frontend) {
      std::cerr << "windfist: no display (" << why << "): running headless\n";
    }
  }
  if (!frontend) {
    eng::Audio::UseSilentBackend();
    frontend = MakeHeadlessFrontend();
  } else {
    eng::Audio::OpenInBackground();
  }

  eng::Scenes::Install();
  std::string error;
  if (!StartGame(options, error)) return Fail(error);

  auto session = std::make_shared<Session>(options, std::move(frontend), std::move(script));
  RunFrames(
      session->realTime(), [session] { return session->Frame(); },
      [session] { session->Finish(); });
  return 0;
}

}  // namespace app
