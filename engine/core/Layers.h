#pragma once

#include <array>
#include <string>

namespace eng {

// Up to 32 named object layers (physics masks, ray casts). 0 is "Default" and 5 is "UI"; the
// game names the rest at start-up.
class Layers {
 public:
  static constexpr int kCount = 32;
  static void Define(int index, const std::string& name);
  // The index of a named layer, -1 when no layer has that name.
  static int NameToLayer(const std::string& name);
  static const std::string& LayerToName(int index);
  // A mask with the bits of the named layers; unknown names add nothing.
  static unsigned Mask(std::initializer_list<std::string> names);

 private:
  static std::array<std::string, kCount>& Names();
};

}  // namespace eng
