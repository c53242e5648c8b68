/*
 * Keeps one process-wide table of 32 layer names, indexed by layer number, and answers lookups by
 * scanning it. Naming a layer outside the table throws a Fault, while reading one gives an empty
 * string.
 */
#include "engine/core/Layers.h"

#include "engine/core/Fault.h"

namespace eng {

std::array<std::string, Layers::kCount>& Layers::Names() {
  static std::array<std::string, kCount> names = [] {
    std::array<std::string, kCount> n;
    n[0] = "Default";
    n[5] = "UI";
    return n;
  }();
  return names;
}

void Layers::Define(int index, const std::string& name) {
  if (index < 0 || index >= kCount)
    throw Fault("layer index " + std::to_string(index) + " out of range");
  Names()[static_cast<size_t>(index)] = name;
}

int Layers::NameToLayer(const std::string& name) {
  for (int i = 0; i < kCount; ++i) {
    // The empty check keeps an empty name from matching the first unnamed slot.
    if (!name.empty() && Names()[static_cast<size_t>(i)] == name) return i;
  }
  return -1;
}

const std::string& Layers::LayerToName(int index) {
  static const std::string none;
  if (index < 0 || index >= kCount) return none;
  return Names()[static_cast<size_t>(index)];
}

unsigned Layers::Mask(std::initializer_list<std::string> names) {
  unsigned mask = 0;
  for (const auto& name : names) {
    int layer = NameToLayer(name);
    // Each layer sets the bit of its index: "Default" and "UI" give 1 + 32 = 33.
    if (layer >= 0) mask |= 1u << layer;
  }
  return mask;
}

}  // namespace eng
