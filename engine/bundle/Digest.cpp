#include "engine/bundle/Digest.h"

#include <openssl/evp.h>

#include <algorithm>
#include <cctype>

#include "engine/core/Fault.h"

namespace eng {

std::string Sha256Hex(std::string_view bytes) {
  unsigned char digest[EVP_MAX_MD_SIZE];
  unsigned int length = 0;
  if (EVP_Digest(bytes.data(), bytes.size(), digest, &length, EVP_sha256(), nullptr) != 1) {
    throw Fault("SHA-256 is not available");
  }
  static constexpr char kHex[] = "0123456789abcdef";
  std::string hex;
  hex.reserve(length * 2);
  for (unsigned int i = 0; i < length; ++i) {
    hex += kHex[digest[i] >> 4];
    hex += kHex[digest[i] & 0xf];
  }
  return hex;
}

bool MatchesSha256(std::string_view bytes, std::string_view expectedHex) {
  const auto first = expectedHex.find_first_not_of(" \t\r\n");
  const auto last = expectedHex.find_last_not_of(" \t\r\n");
  if (first == std::string_view::npos) return false;
  std::string expected(expectedHex.substr(first, last - first + 1));
  std::transform(expected.begin(), expected.end(), expected.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return expected == Sha256Hex(bytes);
}

}  // namespace eng
