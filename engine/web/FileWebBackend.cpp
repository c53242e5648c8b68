#include "engine/web/FileWebBackend.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <string>
#include <string_view>
#include <system_error>

#include "engine/core/Fault.h"
#include "engine/files/Files.h"

namespace eng {
namespace {

constexpr std::string_view kFileScheme = "file://";

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  const char lower = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  if (lower >= 'a' && lower <= 'f') return lower - 'a' + 10;
  return -1;
}

// The path of a file address ("file:///a/b", "file://localhost/a/b"), %XX decoded as libcurl
// decodes it; empty when the address is no file address.
std::string FilePath(std::string_view url) {
  if (url.size() < kFileScheme.size()) return {};
  for (size_t i = 0; i < kFileScheme.size(); ++i) {
    if (std::tolower(static_cast<unsigned char>(url[i])) != kFileScheme[i]) return {};
  }
  std::string_view rest = url.substr(kFileScheme.size());
  rest = rest.substr(std::min(rest.find('/'), rest.size()));  // the host, empty or localhost
  std::string path;
  for (size_t i = 0; i < rest.size(); ++i) {
    const int high = rest[i] == '%' && i + 2 < rest.size() ? HexDigit(rest[i + 1]) : -1;
    const int low = high >= 0 ? HexDigit(rest[i + 2]) : -1;
    if (low < 0) {
      path += rest[i];
      continue;
    }
    path += static_cast<char>(high * 16 + low);
    i += 2;
  }
  return path;
}

}  // namespace

void FileWebBackend::Start(std::shared_ptr<WebTransfer> transfer) {
  const std::string path = FilePath(transfer->url());
  if (path.empty()) {
    transfer->Fail(kUnavailable);
    return;
  }
  if (!files::FileExists(path)) {
    transfer->Fail("no such file: " + path);
    return;
  }
  std::error_code error;
  const std::uintmax_t size = std::filesystem::file_size(path, error);
  if (!error && !transfer->Expect(size)) {
    transfer->Fail({});  // ends it with the reason the limit gave
    return;
  }
  try {
    const std::string bytes = files::ReadFile(path);
    if (transfer->Receive(bytes)) {
      transfer->Complete(0);
    } else {
      transfer->Fail({});  // ends it with the reason the limit gave
    }
  } catch (const Fault& fault) {
    transfer->Fail(fault.what());
  }
}

}  // namespace eng
