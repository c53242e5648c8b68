/*
 * Turns the player's difficulty choice into scaled whole numbers. BeginLevel stores the chosen id
 * in played_, and the header's EnemyHealth, EnemyDamage and LevelTime look up that row and pass
 * its factor to Scale. The table is read on first use and then kept, so a failed read is not tried
 * again.
 */
#include "game/common/Difficulty.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <memory>

#include "engine/core/Fault.h"
#include "engine/core/Log.h"
#include "game/common/PlayerOptions.h"
#include "game/data/XmlManager.h"
#include "game/data/XmlValue.h"

namespace wf {
namespace {

constexpr const char* kRows = "/Infos/Info";

// A factor must be a positive number.
float Factor(const pugi::xml_node& row, const char* attribute) {
  const float value = XmlValue::Float(row, attribute);
  // Written as !(value > 0) so that NaN is refused too.
  if (!(value > 0) || !std::isfinite(value)) {
    throw eng::Fault(XmlValue::PathOf(row) + ": " + attribute + " must be above 0");
  }
  return value;
}

}  // namespace

std::vector<Difficulty::Row> Difficulty::ReadTable() {
  std::vector<Row> rows;
  try {
    const std::shared_ptr<pugi::xml_document> doc = XmlManager::GetXmlDoc(kDocument);
    for (const pugi::xpath_node& hit : doc->select_nodes(kRows)) {
      const pugi::xml_node row = hit.node();
      rows.push_back({XmlValue::Int(row, "id"), XmlValue::Text(row, "name"),
                      Factor(row, "enemyDamage"), Factor(row, "enemyHealth"), Factor(row, "time")});
    }
  } catch (const std::exception& e) {
    eng::log::Error(std::string("the difficulty table cannot be read (") + e.what() +
                    "): every level plays Normal");
    // Drops the rows read before the bad one; with an empty table RowOf falls back to Normal for
    // every id.
    rows.clear();
  }
  return rows;
}

const std::vector<Difficulty::Row>& Difficulty::Table() {
  static std::vector<Row> table = ReadTable();
  return table;
}

const Difficulty::Row& Difficulty::RowOf(int id) {
  static const Row normal;
  // If two rows share an id, the first one counts.
  for (const Row& row : Table()) {
    if (row.id == id) return row;
  }
  return normal;
}

void Difficulty::BeginLevel() {
  played_ = PlayerOptions::Get(PlayerOptions::Setting::Difficulty);
}

int Difficulty::Scale(int value, float factor) {
  if (factor == 1 || value <= 0) return value;
  // Multiplied in double because a float cannot hold every int. A value of 1 at factor 0.4 rounds
  // to 0 and is lifted to 1.
  const double scaled = std::round(static_cast<double>(value) * factor);
  return static_cast<int>(std::clamp(scaled, 1.0, 2147483647.0));
}

void Difficulty::Reset() {
  played_ = kNormal;
}

}  // namespace wf
