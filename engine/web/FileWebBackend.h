#pragma once

#include "engine/web/WebBackend.h"

namespace eng {

// Web requests of a build that cannot download: file:// addresses are read from the program's
// own file system (the browser's packed resources and its stored data folder) at once, on the
// calling thread; an http or https request fails with kUnavailable. The browser build uses it,
// so its shipped and stored bundles open as on the desktop while the game plays on without
// downloads.
class FileWebBackend : public WebBackend {
 public:
  static constexpr const char* kUnavailable = "downloads are unavailable in this build";

  void Start(std::shared_ptr<WebTransfer> transfer) override;
  bool ServesDownloads() const override { return false; }
};

}  // namespace eng
