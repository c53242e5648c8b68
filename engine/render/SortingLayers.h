#pragma once

#include <string>
#include <vector>

namespace eng {

// The named sorting layers of sprites, back to front. The engine starts with "Default",
// "BackGround" and "ForeGround"; the game adds its own in order. A sprite in a later layer is
// drawn over every sprite of an earlier one, whatever their orders within their layers.
class SortingLayers {
 public:
  // The position of a layer, back to front. An unknown name is logged once and sorts as
  // "Default".
  static int IndexOf(const std::string& name);
  static bool Has(const std::string& name);
  // Appends a layer in front of all the others (nothing when it exists).
  static void Add(const std::string& name);
  // Replaces the whole list, back to front ("Default" is kept first when missing).
  static void Set(std::vector<std::string> namesBackToFront);
  static const std::vector<std::string>& Names() { return names_; }
  // Rises whenever the list changes, so sprites can keep their layer's index between changes.
  static unsigned version() { return version_; }
  // Back to the engine's three layers.
  static void Reset();

 private:
  static inline std::vector<std::string> names_{"Default", "BackGround", "ForeGround"};
  static inline std::vector<std::string> reported_;
  static inline unsigned version_ = 1;
};

}  // namespace eng
