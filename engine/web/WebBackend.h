#pragma once

#include <memory>

#include "engine/web/WebTransfer.h"

namespace eng {

// Carries out web requests for WebRequest, off the main thread: a GET of the transfer's
// address (http, https or file), within its limits. Every transfer it is given ends, sooner or
// later, in Complete (the whole body; any HTTP status) or Fail, also when it is cancelled.
// Certificates of https servers are always verified.
class WebBackend {
 public:
  virtual ~WebBackend() = default;
  virtual void Start(std::shared_ptr<WebTransfer> transfer) = 0;
  // Whether it reaches servers (http, https); a backend that reads only local files does not.
  virtual bool ServesDownloads() const { return true; }
};

// The platform's backend: libcurl on the desktop and Android; the browser's reads only its own
// files (engine/web/FileWebBackend.h).
// Defined once per platform, in the backend's own source file.
std::unique_ptr<WebBackend> MakePlatformWebBackend();

}  // namespace eng
