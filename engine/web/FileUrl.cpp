/*
 * Percent-encodes a file's absolute path byte by byte, so a two-byte letter becomes two escapes.
 */
#include "engine/web/FileUrl.h"

namespace eng {
namespace {

bool KeptAsItIs(unsigned char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' ||
         c == '.' || c == '_' || c == '~' || c == '/';
}

}  // namespace

std::string FileUrl(const std::filesystem::path& file) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  const std::string path = std::filesystem::absolute(file).string();
  std::string url = "file://";
  for (const char c : path) {
    // A signed char above 127 would shift to a negative index into kHex; unsigned, 0xC3 gives 12
    // and 3, so %C3.
    const auto byte = static_cast<unsigned char>(c);
    if (KeptAsItIs(byte)) {
      url += c;
      continue;
    }
    url += '%';
    url += kHex[byte >> 4];
    url += kHex[byte & 0xf];
  }
  return url;
}

}  // namespace eng
