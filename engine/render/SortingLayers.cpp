/*
 * Keeps one static list of layer names whose positions are the draw order, with a version number
 * that Add and Set raise so that cached positions can be told stale. Set sees to it that "Default"
 * is in the list, which IndexOf falls back on.
 */
#include "engine/render/SortingLayers.h"

#include <algorithm>

#include "engine/core/Log.h"

namespace eng {
namespace {

constexpr const char* kDefault = "Default";

}  // namespace

int SortingLayers::IndexOf(const std::string& name) {
  auto it = std::find(names_.begin(), names_.end(), name);
  if (it != names_.end()) return static_cast<int>(it - names_.begin());
  if (std::find(reported_.begin(), reported_.end(), name) == reported_.end()) {
    reported_.push_back(name);
    log::Error("unknown sorting layer '" + name + "'; drawn in \"Default\"");
  }
  // Goes one call deep at most, since this name is in the list.
  return IndexOf(kDefault);
}

bool SortingLayers::Has(const std::string& name) {
  return std::find(names_.begin(), names_.end(), name) != names_.end();
}

void SortingLayers::Add(const std::string& name) {
  if (Has(name)) return;
  names_.push_back(name);
  ++version_;
}

void SortingLayers::Set(std::vector<std::string> namesBackToFront) {
  names_ = std::move(namesBackToFront);
  if (!Has(kDefault)) names_.insert(names_.begin(), kDefault);
  // Names still unknown to the new list are logged once more.
  reported_.clear();
  ++version_;
}

void SortingLayers::Reset() {
  Set({kDefault, "BackGround", "ForeGround"});
}

}  // namespace eng
