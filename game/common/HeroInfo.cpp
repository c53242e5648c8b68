/*
 * Reads the hero's numbers from XML attributes through one table that pairs each attribute name
 * with a HeroInfo member. ReadAttributes stores what parses and returns the names of the rest;
 * ReadAttributesOver then fills those from a fallback record.
 */
#include "game/common/HeroInfo.h"

#include <optional>

#include "game/data/XmlValue.h"

namespace wf {
namespace {

struct Field {
  const char* attribute;
  std::int32_t HeroInfo::*member;
};

// A new stat needs only a row here to be read and to get its fallback. Members without a row, such
// as id, level and startHp, are not touched by either reader.
constexpr Field kFields[] = {
    {"hp", &HeroInfo::hp},
    {"mp", &HeroInfo::mp},
    {"atk", &HeroInfo::atk},
    {"def", &HeroInfo::defend},
    {"CHM", &HeroInfo::costHPMoney},
    {"CMM", &HeroInfo::costMPMoney},
    {"CAM", &HeroInfo::costAtkMoney},
    {"CDM", &HeroInfo::costDefMoney},
    {"money", &HeroInfo::money},
};

std::optional<std::int32_t> Parse(const pugi::xml_node& element, const Field& field) {
  // pugixml gives an empty text for a missing attribute, so missing and malformed values take the
  // same path.
  const char* text = element.attribute(field.attribute).value();
  // Coins beyond the int range are the most the purse holds, not a broken record.
  if (field.member == &HeroInfo::money) return XmlValue::ParseSaturatedInt(text);
  return XmlValue::ParseInt(text);
}

}  // namespace

std::vector<std::string> HeroInfo::ReadAttributes(const pugi::xml_node& element) {
  std::vector<std::string> unread;
  for (const Field& field : kFields) {
    if (const auto value = Parse(element, field)) {
      this->*field.member = *value;
    } else {
      unread.push_back(field.attribute);
    }
  }
  return unread;
}

std::vector<std::string> HeroInfo::ReadAttributesOver(const pugi::xml_node& element,
                                                      const HeroInfo& fallback) {
  std::vector<std::string> unread = ReadAttributes(element);
  for (const Field& field : kFields) {
    for (const std::string& name : unread) {
      if (name == field.attribute) this->*field.member = fallback.*field.member;
    }
  }
  // Only ever set here, so a later full read into the same record does not clear the mark.
  if (!unread.empty()) readInPart = true;
  return unread;
}

}  // namespace wf
