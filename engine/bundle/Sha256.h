#pragma once

#include <array>
#include <cstdint>
#include <string_view>

namespace eng {

// SHA-256 in plain C++, for a build without OpenSSL (the browser's). Digest.h is what callers
// use: it takes OpenSSL's where the platform has it and this one elsewhere.
std::array<std::uint8_t, 32> Sha256(std::string_view bytes);

}  // namespace eng
