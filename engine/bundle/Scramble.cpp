/*
 * XORs a buffer in place with a repeating key: under a 3-byte key, byte 3 meets key[0] again.
 */
#include "engine/bundle/Scramble.h"

namespace eng {

void XorScramble(char* data, std::ptrdiff_t count, std::string_view key) {
  if (count < 1 || key.empty()) return;
  std::size_t k = 0;
  for (std::ptrdiff_t i = 0; i < count; ++i) {
    if (k >= key.size()) k = 0;
    data[i] = static_cast<char>(data[i] ^ key[k]);
    ++k;
  }
}

}  // namespace eng
