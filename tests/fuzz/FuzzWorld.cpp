#include "FuzzWorld.h"

#include <stdlib.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <ostream>
#include <set>
#include <system_error>

#include "engine/audio/Audio.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Resources.h"
#include "engine/core/Scenes.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/files/Files.h"
#include "engine/input/Input.h"
#include "engine/web/FileWebBackend.h"
#include "engine/web/Network.h"
#include "engine/web/WebRequest.h"
#include "game/assets/AssetSettings.h"
#include "game/assets/KeptBundles.h"
#include "game/common/GameLayers.h"
#include "game/common/GameSetting.h"

namespace fs = std::filesystem;

namespace fuzz {
namespace {

constexpr float kFrame = 1.0f / 60.0f;
constexpr std::uint64_t kSeed = 1;
// What a headless frame waits at most for the web requests under way (reads of local files).
constexpr double kRequestWait = 10;

// The log goes nowhere: an input that is refused logs, and the fuzzer runs millions of them.
std::ostream nowhere(nullptr);

struct Folders {
  fs::path scratch;             // everything of this process
  fs::path data;                // the persistent data folder
  fs::path shipped;             // the build's resources
  fs::path overlay;             // the resources root in use: links to the shipped files
  std::set<fs::path> replaced;  // overlay files that hold an input now
};

Folders& folders() {
  static Folders f;
  return f;
}

void RemoveScratch() {
  std::error_code ignored;
  fs::remove_all(folders().scratch, ignored);
}

// A folder of the overlay becomes a real folder of links to what the shipped one holds, so
// one file of it can be replaced.
void Unfold(const fs::path& relative) {
  Folders& f = folders();
  fs::path at = f.overlay;
  for (const fs::path& part : relative) {
    at /= part;
    if (!fs::is_symlink(at)) continue;
    const fs::path target = fs::read_symlink(at);
    fs::remove(at);
    fs::create_directory(at);
    for (const fs::directory_entry& entry : fs::directory_iterator(target)) {
      fs::create_symlink(entry.path(), at / entry.path().filename());
    }
  }
}

void RestoreResources() {
  Folders& f = folders();
  for (const fs::path& relative : f.replaced) {
    const fs::path at = f.overlay / relative;
    fs::remove(at);
    if (fs::exists(f.shipped / relative)) fs::create_symlink(f.shipped / relative, at);
  }
  f.replaced.clear();
}

void EmptyDataFolder() {
  std::error_code ignored;
  for (const fs::directory_entry& entry : fs::directory_iterator(folders().data, ignored)) {
    fs::remove_all(entry.path(), ignored);
  }
}

void WriteBytes(const fs::path& path, const std::uint8_t* data, std::size_t size) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
}

}  // namespace

void Init() {
  Folders& f = folders();
  std::string pattern = (fs::temp_directory_path() / "wf-fuzz-XXXXXX").string();
  if (!::mkdtemp(pattern.data())) {
    std::perror("wf fuzz: no scratch folder");
    std::exit(1);
  }
  f.scratch = pattern;
  std::atexit(RemoveScratch);
  f.data = f.scratch / "data";
  f.overlay = f.scratch / "resources";
  f.shipped = fs::canonical(eng::Resources::Root());
  fs::create_directories(f.data);
  fs::create_directories(f.overlay);
  for (const fs::directory_entry& entry : fs::directory_iterator(f.shipped)) {
    fs::create_symlink(entry.path(), f.overlay / entry.path().filename());
  }
  eng::Resources::SetRoot(f.overlay);
  eng::files::SetPersistentDataPath(f.data);
  eng::log::UseStream(&nowhere);
  eng::Audio::UseSilentBackend();
  eng::Scenes::Install();
  wf::GameLayers::Define();
  eng::Network::SetOffline(true);  // nothing a target does may reach a server
}

void BeginInput() {
  eng::World::Instance().Clear();
  eng::Time::Reset();
  eng::Input::Reset();
  eng::Application::Reset();
  eng::Scenes::Reset();
  eng::Random::Seed(kSeed);
  wf::GameSetting::Reset();
  wf::AssetSettings::Reset();
  eng::Resources::UnmountAll();
  wf::KeptBundles::Reset();
  eng::AudioClip::ClearCache();
  EmptyDataFolder();
  RestoreResources();
}

void SaveDocument(std::string_view name, const std::uint8_t* data, std::size_t size) {
  WriteBytes(folders().data / (std::string(name) + ".xml"), data, size);
}

void SaveDataFile(std::string_view name, const std::uint8_t* data, std::size_t size) {
  WriteBytes(folders().data / std::string(name), data, size);
}

void ShipResource(std::string_view file, std::string_view bytes) {
  ShipResource(file, reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size());
}

void ShipResource(std::string_view file, const std::uint8_t* data, std::size_t size) {
  const fs::path relative(file);
  Unfold(relative.parent_path());
  const fs::path at = folders().overlay / relative;
  std::error_code ignored;
  fs::remove(at, ignored);
  WriteBytes(at, data, size);
  folders().replaced.insert(relative);
}

std::string Text(const std::uint8_t* data, std::size_t size) {
  return std::string(reinterpret_cast<const char*>(data), size);
}

void Frames(int count) {
  for (int i = 0; i < count; ++i) {
    eng::Input::BeginFrame();
    eng::World::Instance().Tick(kFrame);
  }
}

void ReadFilesInPlace() {
  static const bool installed = [] {
    eng::WebRequest::UseBackend(std::make_unique<eng::FileWebBackend>());
    return true;
  }();
  (void)installed;
}

bool FramesUntil(const std::function<bool()>& condition, int most) {
  for (int i = 0; i < most && !condition(); ++i) {
    eng::WebRequest::WaitIdle(kRequestWait);
    Frames(1);
  }
  return condition();
}

}  // namespace fuzz

#ifdef WF_FUZZ
extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz::Init();
  return 0;
}
#endif
