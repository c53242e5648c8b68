#pragma once

#include <cstddef>
#include <filesystem>

// The few things the desktop and the web (a page, or node for the tests) do differently, so the
// rest of the engine reads the same on both.
namespace eng::platform {

// The folder of the running program: the executable's folder on the desktop, the script's
// folder under node, and the root of the page's file system in a browser (where the page packs
// the resources). Empty when it cannot be told.
std::filesystem::path ProgramFolder();

// Tells the platform that files of the persistent data folder changed. A page keeps that
// folder in the browser's storage and writes it back here (in the background); elsewhere the
// files are already on the disk.
void PersistentDataChanged();

// The memory of this process that the system holds in RAM (its resident size), in bytes; 0
// where the platform does not tell (the web).
std::size_t ResidentBytes();

// The C library's heap, set up once as the program starts: blocks of 128 kB and more (the
// pictures of sprites, decoded and mirrored, a map's strip) get mappings of their own, which
// go back to the system as each is freed.
void SetUpMemory();
// Gives back to the system the pages that freed blocks left inside the heap, once a scene
// change has let go of the last scene's objects, sprites and glyphs.
void ReturnFreedMemory();

}  // namespace eng::platform
