#pragma once

#include <cstddef>
#include <string>

namespace test {

// Bytes that do not compress and are the same for the same seed: bodies of downloads and
// archive entries that are more than a few packets long.
inline std::string Noise(std::size_t size, std::size_t seed) {
  std::string bytes(size, '\0');
  unsigned x = static_cast<unsigned>(seed) * 2654435761u + 7;
  for (auto& c : bytes) {
    x ^= x << 13;
    x ^= x >> 17;
    x ^= x << 5;
    c = static_cast<char>(x & 0xff);
  }
  return bytes;
}

}  // namespace test
