/*
 * Turns bytes into a SHA-256 digest in hexadecimal and checks bytes against a written digest. Both
 * public functions go through Sha256Digest, whose implementation is picked at compile time, so
 * callers see the same text form on each platform.
 */
#include "engine/bundle/Digest.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cstdint>

#ifdef __EMSCRIPTEN__
#include "engine/bundle/Sha256.h"
#else
#include <openssl/evp.h>

#include "engine/core/Fault.h"
#endif

namespace eng {
namespace {

constexpr size_t kDigestBytes = 32;

// OpenSSL's where the build has it (it comes with libcurl); the browser's build has neither and
// takes the engine's own.
std::array<std::uint8_t, kDigestBytes> Sha256Digest(std::string_view bytes) {
#ifdef __EMSCRIPTEN__
  return Sha256(bytes);
#else
  std::array<std::uint8_t, kDigestBytes> digest{};
  unsigned int length = 0;
  if (EVP_Digest(bytes.data(), bytes.size(), digest.data(), &length, EVP_sha256(), nullptr) != 1 ||
      length != kDigestBytes) {
    throw Fault("SHA-256 is not available");
  }
  return digest;
#endif
}

}  // namespace

std::string Sha256Hex(std::string_view bytes) {
  static constexpr char kHex[] = "0123456789abcdef";
  std::string hex;
  hex.reserve(kDigestBytes * 2);
  for (const std::uint8_t byte : Sha256Digest(bytes)) {
    // High four bits first: 0x3f gives '3', then 'f'.
    hex += kHex[byte >> 4];
    hex += kHex[byte & 0xf];
  }
  return hex;
}

bool MatchesSha256(std::string_view bytes, std::string_view expectedHex) {
  const auto first = expectedHex.find_first_not_of(" \t\r\n");
  const auto last = expectedHex.find_last_not_of(" \t\r\n");
  // Empty or blank text matches nothing; returning here also keeps npos out of the substr
  // arithmetic below.
  if (first == std::string_view::npos) return false;
  std::string expected(expectedHex.substr(first, last - first + 1));
  // Sha256Hex yields lower case, so the expected text is lowered to match; a wrong length simply
  // compares unequal.
  std::transform(expected.begin(), expected.end(), expected.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return expected == Sha256Hex(bytes);
}

}  // namespace eng
