#pragma once

#include <cstddef>
#include <string_view>

namespace eng {

// The cyclic XOR of single-asset downloads: byte i becomes itself XOR byte (i mod key length)
// of the key. Its own inverse, so the same call scrambles and descrambles. It hides a
// bundle's content from a casual look; it is no protection against anyone who has the game.
// Nothing happens for a count below 1 or an empty key.
void XorScramble(char* data, std::ptrdiff_t count, std::string_view key);

}  // namespace eng
