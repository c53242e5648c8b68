#include "engine/web/FileWebBackend.h"

// The browser's web requests: the page has no libcurl and no OpenSSL, so it reads its own files
// (the packed resources, the stored data folder) and makes no downloads; the game plays from
// the bundles it ships and has stored.
namespace eng {

std::unique_ptr<WebBackend> MakePlatformWebBackend() {
  return std::make_unique<FileWebBackend>();
}

}  // namespace eng
