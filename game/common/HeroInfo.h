#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include <pugixml.hpp>

namespace wf {

// The hero's lasting stats, one record per play scene, shared by reference between the
// hero-info manager, the hero's vital stats, the attribute page and the level controller.
struct HeroInfo {
  std::int32_t id = 0;
  std::string heroName;
  std::int32_t level = 0;
  std::int32_t hp = 0;       // maximum HP; raised by upgrades
  std::int32_t startHp = 0;  // maximum HP in force in this level
  std::int32_t mp = 0;
  std::int32_t startMp = 0;
  std::int32_t atk = 0;
  std::int32_t defend = 0;  // percent of each hit absorbed
  std::int32_t costHPMoney = 0;
  std::int32_t costMPMoney = 0;
  std::int32_t costAtkMoney = 0;
  std::int32_t costDefMoney = 0;
  std::int32_t money = 0;  // coins at load; the level controller owns the live count
  // Some fields did not parse and came from the built-in copy: the record is not the player's
  // own, and no save writes it back over the player's file.
  bool readInPart = false;

  // Reads one "HeroInfo" row: hp, mp, atk, def, CHM, CMM, CAM, CDM and money (beyond the int
  // range it saturates). Returns the attributes that are missing or do not parse; their fields
  // are left as they were.
  std::vector<std::string> ReadAttributes(const pugi::xml_node& element);
  // Reads the row; the fields that do not parse take their values from `fallback` and the
  // record is marked as read in part. Returns the attributes taken from the fallback.
  std::vector<std::string> ReadAttributesOver(const pugi::xml_node& element,
                                              const HeroInfo& fallback);
};

}  // namespace wf
