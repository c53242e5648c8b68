#pragma once

namespace wf {

// Builds the play scene (scene 3) into the current world: its layers, then the parts that the
// game's folders register (the camera, the HUD, the level's managers and, last, the level
// controller, which then sets the level up, and its timer). To add a part to the play scene,
// register it in a file of its own with PlayParts::Register and give it its place in
// game/common/PlayParts.h. Tests call this to build the real scene around stand-ins of their
// own.
void BuildPlayScene();

}  // namespace wf
