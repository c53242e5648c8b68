#pragma once

namespace wf {

// Builds the play scene (scene 3) into the current world: the camera, the HUD, the level's
// managers and, last, the level controller, which then sets the level up. Registered as scene
// 3; tests call it to build the real scene around stand-ins of their own.
void BuildPlayScene();

}  // namespace wf
