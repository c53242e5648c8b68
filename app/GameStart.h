#pragma once

#include <string>

#include "app/Options.h"

namespace app {

// Whether the program has the start the options ask for: the scene of --scene, or the play
// scene and a level of --level. False with the one-line reason in error; checked before the
// window, the sound or the log's first line, so that a bad option is the first thing printed.
bool CheckStart(const Options& options, std::string& error);
// Puts the game into its first scene (CheckStart passed): the one named by --scene, the play
// scene of --level, or the game's own opening (splash, download screen, main menu), in the test
// mode of --test-mode.
void StartGame(const Options& options);
// Whether the game has a level of that id: a row of the built-in map document.
bool LevelExists(int level);
// How many levels there are: ids 0 .. count - 1.
int LevelCount();

}  // namespace app
