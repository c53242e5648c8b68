#pragma once

#include <cstddef>
#include <cstdint>

#include "engine/input/Input.h"

// Scenes played as a player plays them, for the targets whose documents the scenes read.
namespace fuzz {

// Loads a scene by id and runs its first frames.
void OpenScene(int sceneId, int frames);
// Loads the play scene of a level and fights for a while: walks right and strikes.
void FightLevel(int level, int frames);
// A key pressed and released a frame later, as a tap of the keyboard.
void TapKey(eng::Input::Key key);
// The level's test key for a win (G), which saves, then frames of the result screen.
void WinLevel(int resultFrames);
// A tap at the centre of the UI object at a slash path, when it is shown, and a few frames.
void TapUi(const char* path);

}  // namespace fuzz

namespace fuzz {

// The bytes as the saved copy of `document`; then level 1 fought for a while and won, so the
// level reads the document and writes it back.
void FightAndWinWith(const char* document, const std::uint8_t* data, std::size_t size);

}  // namespace fuzz
