#pragma once

#include <string>

#include <pugixml.hpp>

namespace wf {

// One level of the "levelLock" document: its id, name, kept score and whether it can be
// played (any "lock" text but "0", an empty or missing one too).
struct LevelData {
  int ID = 0;
  std::string Name;
  bool UnLock = false;
  int score = 0;

  // A row "/Infos/Info"; "id" and "score" must be integers (a Fault names the row otherwise).
  static LevelData FromRow(const pugi::xml_node& row);
};

}  // namespace wf
