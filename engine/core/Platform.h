#pragma once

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

}  // namespace eng::platform
