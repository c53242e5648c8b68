/*
 * Loads controllers through a cache keyed by path and finds parameters and states by name, giving
 * the indices that transitions and animators work with.
 */
#include "engine/anim/AnimatorController.h"

#include <map>

#include "engine/anim/ControllerReader.h"
#include "engine/core/Fault.h"
#include "engine/core/Log.h"

namespace eng {
namespace {

std::map<std::string, std::shared_ptr<const AnimatorController>>& Cache() {
  static std::map<std::string, std::shared_ptr<const AnimatorController>> cache;
  return cache;
}

}  // namespace

std::shared_ptr<const AnimatorController> AnimatorController::Load(const std::string& path) {
  auto& cache = Cache();
  auto it = cache.find(path);
  if (it != cache.end()) return it->second;
  std::shared_ptr<const AnimatorController> controller;
  try {
    controller = ControllerReader::Read(path);
  } catch (const std::exception& e) {
    log::Error("animator controller '" + path + "' not loaded: " + e.what());
  }
  // Failures are stored as null too, so a corrected file is read only after ClearCache.
  cache[path] = controller;
  return controller;
}

void AnimatorController::ClearCache() {
  // Animators that hold a controller keep it alive; only later loads read the file again.
  Cache().clear();
}

int AnimatorController::FindParam(std::string_view name) const {
  // The first match wins if a name occurs twice.
  for (size_t i = 0; i < params.size(); ++i) {
    if (params[i].name == name) return static_cast<int>(i);
  }
  return -1;
}

int AnimatorController::FindState(std::string_view name) const {
  for (size_t i = 0; i < states.size(); ++i) {
    if (states[i].name == name) return static_cast<int>(i);
  }
  return -1;
}

}  // namespace eng
