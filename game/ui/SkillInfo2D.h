#pragma once

#include <cstdint>
#include <string>

#include <pugixml.hpp>

namespace wf {

// One skill of the catalogue, as the "SkillInfo" document holds it: its two flags (bought,
// loaded onto its button) and its numbers. Read at the start of a level and not changed
// afterwards: buying and loading write the document only.
struct SkillInfo2D {
  std::int32_t id = 0;
  std::int32_t BS = 0;  // 1 bought, anything else not
  std::int32_t LS = 0;  // 1 loaded onto its skill button, anything else not
  std::string name;
  std::int32_t CMV = 0;       // MP cost of one use
  std::int32_t CT = 0;        // cooldown in seconds
  std::int32_t BM = 0;        // price in coins
  std::int32_t atkPoint = 0;  // damage factor over the hero's attack

  bool isBought() const { return BS == 1; }
  bool isLoaded() const { return LS == 1; }

  // Reads one "skill" element: id, BS, LS, name, CMV, CT, BM, atkPoint, in that order. A
  // missing or malformed number throws eng::Fault; the fields read before it keep their values.
  void ReadAttributes(const pugi::xml_node& element);
};

}  // namespace wf
