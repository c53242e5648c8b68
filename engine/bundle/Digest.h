#pragma once

#include <string>
#include <string_view>

namespace eng {

// The SHA-256 digest of bytes as 64 lower-case hexadecimal digits.
std::string Sha256Hex(std::string_view bytes);

// Whether a digest text matches bytes: hexadecimal of either case, surrounding spaces ignored.
bool MatchesSha256(std::string_view bytes, std::string_view expectedHex);

}  // namespace eng
