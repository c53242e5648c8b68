#pragma once

#include <filesystem>
#include <string>

namespace eng {

// The file:// address of a local file: its absolute path with every byte but letters, digits,
// "-._~" and "/" written as %XX, so a folder with a space or a letter beyond ASCII (a player's
// home folder) still makes an address the address policy takes; the backends decode it.
std::string FileUrl(const std::filesystem::path& file);

}  // namespace eng
