/*
 * Keeps builder functions by path and runs them to make new objects. Instantiate finds the builder
 * and passes it to Build, which creates the root, fills it and places it between BeginBuild and
 * EndBuild. On a throw, Build closes the build before passing the exception on.
 */
#include "engine/core/Prefabs.h"

#include <map>

#include "engine/core/Fault.h"
#include "engine/core/World.h"

namespace eng {
namespace {

std::map<std::string, Prefabs::Builder>& Registry() {
  // Created on first use, so static initialisers in other source files can register whatever order
  // they run in.
  static std::map<std::string, Prefabs::Builder> registry;
  return registry;
}

// "Prefabs/Role/Hero" gives "Hero"; a path without a slash is returned whole.
std::string LastSegment(const std::string& path) {
  size_t slash = path.rfind('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

}  // namespace

bool Prefabs::Register(const std::string& path, Builder builder) {
  // Registering a path again replaces its builder.
  Registry()[path] = std::move(builder);
  return true;
}

bool Prefabs::Exists(const std::string& path) {
  return Registry().count(path) != 0;
}

std::vector<std::string> Prefabs::Paths() {
  std::vector<std::string> out;
  for (auto& [path, builder] : Registry()) out.push_back(path);
  return out;
}

GameObject& Prefabs::Instantiate(const std::string& path, Vec3 position, Vec3 euler,
                                 Transform* parent) {
  auto it = Registry().find(path);
  if (it == Registry().end()) throw Fault("no object template '" + path + "'");
  Builder builder = it->second;  // a builder may register templates itself
  return Build(LastSegment(path), builder, position, euler, parent);
}

GameObject& Prefabs::Build(const std::string& name, const Builder& builder, Vec3 position,
                           Vec3 euler, Transform* parent) {
  World& world = World::Instance();
  world.BeginBuild();
  GameObject* root = nullptr;
  try {
    root = &world.CreateObject(name, parent);
    builder(*root);
    // Placed after the builder has run, so the caller's position and rotation override what the
    // builder set on the root.
    root->transform().setPosition(position);
    root->transform().setEulerAngles(euler);
  } catch (...) {
    // A template that fails half way leaves nothing behind.
    if (root) {
      world.Destroy(*root);
      world.EndBuild(*root);
    } else {
      // CreateObject itself threw, so there is no root to give to EndBuild.
      world.CancelBuild();
    }
    throw;
  }
  world.EndBuild(*root);
  return *root;
}

}  // namespace eng
