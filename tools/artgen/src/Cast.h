#pragma once

#include <string>
#include <vector>

#include "FighterBuild.h"

namespace artgen {

// The fighter kinds of the game: the hero Feng, the four soldier kinds and the four bosses.
class Cast {
 public:
  static const std::vector<FighterBuild>& all();
  // The kind with this folder name ("hero", "1001", ...), or the hero when unknown.
  static const FighterBuild& byId(const std::string& id);

 private:
  static FighterBuild hero();
  static FighterBuild bandit();
  static FighterBuild staffBandit();
  static FighterBuild brute();
  static FighterBuild bladeDancer();
  static FighterBuild ironOx();
  static FighterBuild redCrane();
  static FighterBuild shadowMonk();
  static FighterBuild lotusQueen();
};

}  // namespace artgen
