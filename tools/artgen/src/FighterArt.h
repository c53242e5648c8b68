#pragma once

#include <string>

#include "Canvas.h"
#include "FighterBuild.h"
#include "SpriteOutput.h"

namespace artgen {

// Every frame of every fighter, and their shadow.
class FighterArt {
 public:
  // All frames of one kind, under Sprites/Fighters/<id>/.
  static void writeFighter(SpriteOutput& out, const FighterBuild& build);
  static void writeShadow(SpriteOutput& out);
  // A sheet of all states of one kind, for looking at the art (not shipped).
  static Canvas contactSheet(const FighterBuild& build);
  // One key frame of every state of a kind at full size.
  static Canvas keyFrames(const FighterBuild& build);
  // Every frame of the blows and skills of a kind, one state a row, at three quarters size.
  static Canvas attackSheet(const FighterBuild& build);
  // The whole cast side by side in one state frame, at full size.
  static Canvas lineup(const std::string& state, int frame);
};

}  // namespace artgen
