#pragma once

#include <cstdint>
#include <string>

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

  // Reads one "HeroInfo" row: hp, mp, atk, def, CHM, CMM, CAM, CDM, money, in that order. A
  // missing or malformed attribute throws eng::Fault; the fields read before it keep their
  // new values.
  void ReadAttributes(const pugi::xml_node& element);
};

}  // namespace wf
