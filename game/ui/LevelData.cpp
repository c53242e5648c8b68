/*
 * Reads one XML row into a level record.
 */
#include "game/ui/LevelData.h"

#include "game/data/XmlValue.h"

namespace wf {
namespace {

constexpr const char* kLocked = "0";

}  // namespace

LevelData LevelData::FromRow(const pugi::xml_node& row) {
  LevelData data;
  data.ID = XmlValue::Int(row, "id");
  data.Name = XmlValue::Text(row, "name");
  data.score = XmlValue::Int(row, "score");
  // Compared as text, not as a number, so "00" counts as unlocked too.
  data.UnLock = XmlValue::Text(row, "lock") != kLocked;
  return data;
}

}  // namespace wf
