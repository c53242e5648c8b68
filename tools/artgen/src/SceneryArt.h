#pragma once

#include "Canvas.h"
#include "Inker.h"
#include "SpriteOutput.h"

namespace artgen {

// Props placed along the levels, drawn in the fighters' inked style with the foot point at
// the bottom centre.
class SceneryArt {
 public:
  static void writeAll(SpriteOutput& out);

 private:
  static void tree(Inker& ink);
  static void bamboo(Inker& ink);
  static void lamp(Inker& ink);
  static void lantern(Inker& ink);
  static void crate(Inker& ink);
  static void sign(Inker& ink);
  static void rock(Inker& ink);
  static void fence(Inker& ink);
  static void barrel(Inker& ink);
  static void statue(Inker& ink);
  static void banner(Inker& ink);
  static void pillar(Inker& ink);
};

}  // namespace artgen
