#pragma once

namespace wf {

// The game's sprite sorting layers, back to front: the map strip, the scenery behind the
// fighters' band ("BackGround"), the fighters ("Default"), the scenery in front
// ("ForeGround"); and its object layers, which ray casts and collision masks name ("Casks":
// the hero's probes stop at casks).
class GameLayers {
 public:
  static constexpr const char* kMapLayer = "Map";
  static constexpr const char* kBackGround = "BackGround";
  static constexpr const char* kFighters = "Default";
  static constexpr const char* kForeGround = "ForeGround";

  static constexpr const char* kCasksLayer = "Casks";
  static constexpr int kCasksLayerIndex = 8;

  // Installs the layers; doing it again changes nothing.
  static void Define();
};

}  // namespace wf
