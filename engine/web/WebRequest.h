#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/Routine.h"
#include "engine/web/WebRequestLimits.h"

namespace eng {

class WebBackend;
class WebTransfer;

// A web request (http, https or file://) that runs off the main thread while the game polls
// it from routines: done, progress, bytes so far, then the body or the reason of the failure.
//
//   auto request = eng::WebRequest::Get(url);
//   co_await eng::WaitForRequest(request);
//   if (request->succeeded()) Use(request->bytes()); else Report(request->error());
//   request->Dispose();
//
// Addresses go through the address policy first (engine/web/AddressPolicy.h): a refused one
// makes a request that is done at once with the refusal as its error, and nothing is sent.
class WebRequest {
 public:
  static std::shared_ptr<WebRequest> Get(const std::string& url,
                                         const WebRequestLimits& limits = {});
  ~WebRequest();
  WebRequest(const WebRequest&) = delete;
  WebRequest& operator=(const WebRequest&) = delete;

  const std::string& url() const { return url_; }
  bool isDone() const;
  // 0 .. 1 of the announced size (0 while the server has not said), 1 once done.
  float progress() const;
  std::uint64_t bytesReceived() const;
  // Once done: the whole body arrived with a 2xx status (or from a file).
  bool succeeded() const;
  // Once done: empty after a success, else why ("HTTP 500", "timed out ...", "refused: ...").
  const std::string& error() const;
  long status() const;
  // Once done and succeeded: the body; empty otherwise.
  const std::string& bytes() const;
  // Gives the request up: a transfer still running is cancelled and the body is freed. A
  // disposed request reads as done and failed ("disposed").
  void Dispose();
  bool disposed() const { return disposed_; }

  // Cancels every transfer still running and waits for the backend's threads (program exit).
  static void ShutDown();
  // Whether this build can download from servers; the browser's reads only its own files.
  static bool DownloadsAvailable();
  // Puts a backend in place of the platform's (a build that cannot download, in tests); none
  // goes back to the platform's. The transfers of the backend it replaces are cancelled.
  static void UseBackend(std::unique_ptr<WebBackend> backend);
  // Waits, at most this many real seconds, until no transfer is running; false when one still
  // runs. A loop that is not paced by the clock (headless runs) waits here each frame, so a
  // request takes the same frames on every run, however long it takes in real time.
  static bool WaitIdle(double maxSeconds);

 private:
  struct Key {};

 public:
  WebRequest(Key, std::string url, std::shared_ptr<WebTransfer> transfer);

 private:
  void Settle() const;

  std::string url_;
  std::shared_ptr<WebTransfer> transfer_;
  mutable bool settled_ = false;
  mutable std::string body_;
  mutable std::string error_;
  mutable long status_ = 0;
  bool disposed_ = false;
};

// A routine's wait until a request is done (a missing request counts as done).
detail::WaitAwaiter WaitForRequest(std::shared_ptr<WebRequest> request);

}  // namespace eng
