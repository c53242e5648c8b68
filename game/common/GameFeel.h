#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

#include "engine/core/Log.h"
#include "engine/core/Math.h"

namespace wf {

// How much of each game-feel effect the player keeps (PlayerOptions' sliders), as the places
// that shake the camera, flash the scenery or the screen, punch the zoom, slow time or hold a
// landed blow ask it. At the defaults every effect is exactly as the game makes it.
//
// With effect logging on (the program's --log-effects) every effect that happens is logged as
// `effect kind=shake|flash|punch|slowmo|hitstop ...`; an effect the player turned off to 0 does
// not happen and is not logged.
class GameFeel {
 public:
  static inline bool logEffects = false;

  // Shares of the full effect, 0 .. 1.
  static float Shake();
  static float Flash();
  static float ZoomPunch();
  static float SlowMotion();
  // Frames a landed blow holds the fight still (0 .. 6).
  static int HitStopFrames();
  // The size of floating numbers and notices, 1 as built.
  static float TextScale();

  // A tint at a share of its strength: white (no tint) at 0, `full` at 1.
  static eng::Color Tint(eng::Color full, float share);
  // A slowed time scale at a share of its strength: 1 (none) at 0, `speed` at 1.
  static float SlowedScale(float speed, float share);
  // A font size at the text scale, rounded.
  static int TextSize(int size);

  // Holds the fight for the hit-stop's frames after a landed blow (nothing at 0).
  static void LandedBlow();

  static void Log(std::string_view kind, std::initializer_list<eng::log::Field> fields = {});
  // A number for the log: "0.2", "0.05".
  static std::string Number(float value);
};

}  // namespace wf
