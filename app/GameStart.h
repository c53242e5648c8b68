#pragma once

#include <string>

#include "app/Options.h"

namespace app {

// Puts the game into its first scene: the one named by --scene, the play scene of --level, or
// the game's own opening, in the test mode of --test-mode. Returns false (with the reason in
// error) when the scene is unknown.
bool StartGame(const Options& options, std::string& error);
// Whether the game has a level of that id: a row of the built-in map document.
bool LevelExists(int level);

}  // namespace app
