#include "engine/core/Scenes.h"

#include <algorithm>
#include <map>

#include "engine/core/Fault.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"

namespace eng {
namespace {

struct SceneEntry {
  std::string name;
  Scenes::Builder builder;
};

std::map<int, SceneEntry>& Registry() {
  static std::map<int, SceneEntry> registry;
  return registry;
}

// Builders that add to a scene after its own, by scene id, in the order they were added.
std::map<int, std::vector<Scenes::Builder>>& Extensions() {
  static std::map<int, std::vector<Scenes::Builder>> extensions;
  return extensions;
}

// How much of a background load is prepared each frame: a load takes a handful of frames, so a
// loading bar has something to show.
constexpr float kProgressPerFrame = 0.15f;
constexpr float kHeldProgress = 0.9f;

}  // namespace

bool Scenes::Register(int id, const std::string& name, Builder builder) {
  Registry()[id] = {name, std::move(builder)};
  return true;
}

bool Scenes::Extend(int id, Builder more) {
  Extensions()[id].push_back(std::move(more));
  return true;
}

bool Scenes::Exists(int id) {
  return Registry().count(id) != 0;
}

int Scenes::IdOf(const std::string& nameOrId) {
  for (auto& [id, entry] : Registry()) {
    if (entry.name == nameOrId || std::to_string(id) == nameOrId) return id;
  }
  return -1;
}

std::string Scenes::NameOf(int id) {
  auto it = Registry().find(id);
  return it == Registry().end() ? std::string() : it->second.name;
}

void Scenes::Load(int id) {
  if (!Exists(id)) throw Fault("no scene with id " + std::to_string(id));
  pendingId_ = id;
}

std::shared_ptr<SceneLoad> Scenes::LoadAsync(int id) {
  if (!Exists(id)) throw Fault("no scene with id " + std::to_string(id));
  auto load = std::make_shared<SceneLoad>();
  load->sceneId = id;
  loads_.push_back(load);
  return load;
}

void Scenes::Install() {
  World::Instance().SetEndOfFrameHook([] { EndOfFrame(); });
}

void Scenes::Reset() {
  activeId_ = -1;
  pendingId_ = -1;
  loads_.clear();
}

void Scenes::EndOfFrame() {
  int next = pendingId_;
  pendingId_ = -1;
  std::shared_ptr<SceneLoad> finishing;
  for (auto& load : loads_) {
    if (load->progress < kHeldProgress) {
      load->progress = std::min(kHeldProgress, load->progress + kProgressPerFrame);
    } else if (load->allowSceneActivation && !finishing && next < 0) {
      finishing = load;
      next = load->sceneId;
    }
  }
  if (next < 0) return;
  Activate(next);
  if (finishing) {
    finishing->progress = 1;
    finishing->isDone = true;
    std::erase(loads_, finishing);
  }
}

void Scenes::Activate(int id) {
  auto it = Registry().find(id);
  if (it == Registry().end()) return;
  World::Instance().ClearScene();
  activeId_ = id;
  ++activations_;
  log::Event("scene.load", {{"id", std::to_string(id)}, {"name", it->second.name}});
  Builder builder = it->second.builder;
  builder();
  auto more = Extensions().find(id);
  if (more != Extensions().end()) {
    for (const Builder& extension : more->second) extension();
  }
  // A scene is built at a frame's end, after that frame's Starts: what its Starts build (a map,
  // a HUD) would be missing from the first picture of it.
  World::Instance().RunPendingStarts();
}

}  // namespace eng
