#pragma once

#include <cstdint>

#include <pugixml.hpp>

namespace wf {

// One saved slot of the "KnapsackInfo" document: the potion it held and how many.
struct GridInfo {
  std::int32_t id = 0;       // the slot id: below 8 the inventory, 8 and above the quick slots
  std::int32_t childId = 0;  // the potion id, 0 when empty
  std::int32_t count = 0;    // 0 (or less) means empty

  // Reads one "grid" element: id, childId, count. A missing or malformed number throws
  // eng::Fault.
  void ReadAttributes(const pugi::xml_node& element);
};

}  // namespace wf
