#pragma once

#include <cstdint>
#include <string>

#include <pugixml.hpp>

namespace wf {

// One potion kind of the "DrugInfo" document: what one potion restores. Its icon is the sprite
// named by its id.
struct DrugInfo {
  std::int32_t id = 0;
  std::string spriteName;
  std::string name;
  std::string LoadState;  // the document's "LS"
  std::string type;       // "hp" heals HP, "mp" restores MP, anything else does nothing
  std::int32_t value = 0;
  std::int32_t buyMoney = 0;  // the document's "BM"

  // Reads one "drug" element: id, name, LS, spriteName, type, value, BM. A missing or
  // malformed number throws eng::Fault.
  void ReadAttributes(const pugi::xml_node& element);
};

}  // namespace wf
