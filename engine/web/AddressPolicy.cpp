/*
 * Judges an address by its text alone and returns the reason to refuse it, or an empty string to
 * accept it. The checks go from the whole text to the scheme and then to the host, and the first
 * that fails decides the answer.
 */
#include "engine/web/AddressPolicy.h"

#include <algorithm>
#include <cctype>

namespace eng {
namespace {

constexpr std::string_view kLoopback = "127.0.0.1";

std::string Lower(std::string_view text) {
  std::string out(text);
  std::transform(out.begin(), out.end(), out.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return out;
}

// Spaces, controls, backslashes and bytes beyond ASCII are read differently by different URL
// parsers: such an address is refused rather than guessed at.
bool PlainAscii(std::string_view url) {
  return std::all_of(url.begin(), url.end(), [](char c) {
    const auto u = static_cast<unsigned char>(c);
    return u > 0x20 && u < 0x7f && c != '\\';
  });
}

// Splits "host[:port]" off the start of what follows "scheme://"; false when it is malformed.
bool SplitAuthority(std::string_view rest, std::string& host, std::string& port) {
  // Cutting at the first slash, question mark or hash keeps a colon or an @ in the path or query
  // from being read as part of the server.
  const size_t end = rest.find_first_of("/?#");
  const std::string_view authority = rest.substr(0, end);
  if (authority.find('@') != std::string_view::npos) return false;  // no credentials
  // "game:8080" gives the host "game" and the port "8080"; "game:" is refused below for its empty
  // port, while having no colon at all is fine.
  const size_t colon = authority.rfind(':');
  host = std::string(authority.substr(0, colon));
  port = colon == std::string_view::npos ? std::string() : std::string(authority.substr(colon + 1));
  if (!std::all_of(port.begin(), port.end(), [](char c) { return c >= '0' && c <= '9'; }))
    return false;
  return colon == std::string_view::npos || !port.empty();
}

}  // namespace

std::string AddressRefusal(std::string_view url) {
  if (url.empty()) return "an empty address";
  if (!PlainAscii(url)) return "an address with spaces, backslashes or non-ASCII bytes";
  const size_t sep = url.find("://");
  if (sep == std::string_view::npos) return "an address without a scheme";
  const std::string scheme = Lower(url.substr(0, sep));
  const std::string_view rest = url.substr(sep + 3);
  if (scheme == "file") {
    // A file address with three slashes in a row has an empty host and passes; a name before the
    // third slash must be localhost, in either case of letters.
    const std::string host = Lower(rest.substr(0, rest.find('/')));
    if (!host.empty() && host != "localhost") return "a file address on another machine";
    return {};
  }
  if (scheme != "https" && scheme != "http") return "the scheme '" + scheme + "' is not allowed";
  std::string host, port;
  if (!SplitAuthority(rest, host, port) || host.empty()) return "a malformed server address";
  // The host must match the loopback text exactly, so even localhost is refused over http.
  if (scheme == "http" && host != kLoopback) {
    return "plain http is allowed only for 127.0.0.1; use https";
  }
  return {};
}

}  // namespace eng
