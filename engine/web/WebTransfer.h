#pragma once

#include <atomic>
#include <cstdint>
#include <mutex>
#include <string>
#include <string_view>

#include "engine/web/WebRequestLimits.h"

namespace eng {

// The state of one transfer, shared between the request that the game polls on the main
// thread and the backend that fills it from a thread of its own. The backend ends every
// transfer exactly once, with Complete or Fail; until then the request reads only counters.
class WebTransfer {
 public:
  WebTransfer(std::string url, WebRequestLimits limits);

  const std::string& url() const { return url_; }
  const WebRequestLimits& limits() const { return limits_; }

  // Backend side, from any thread.
  // The owner gave the request up: the backend stops as soon as it can and fails it.
  bool cancelled() const { return cancelled_.load(); }
  // The size the server announced; false (and the transfer failed) when it is over the limit.
  bool Expect(std::uint64_t totalBytes);
  // More of the body; false (and the transfer failed) when it goes over the limit.
  bool Receive(std::string_view chunk);
  // The whole body arrived. `status` is the HTTP status, 0 for a local file.
  void Complete(long status);
  void Fail(std::string reason);

  // Owner side, on the main thread.
  void Cancel() { cancelled_.store(true); }
  bool done() const { return done_.load(); }
  // 0 .. 1 of the announced size (0 while it is unknown), 1 once done.
  float progress() const;
  std::uint64_t bytesReceived() const { return received_.load(); }
  // Once done: the reason of a failure (empty after a success), the status and the body.
  const std::string& error() const { return error_; }
  long status() const { return status_; }
  std::string TakeBody();

 private:
  void FailLocked(std::string reason);

  const std::string url_;
  const WebRequestLimits limits_;
  std::atomic<bool> cancelled_{false};
  std::atomic<bool> done_{false};
  std::atomic<std::uint64_t> expected_{0};
  std::atomic<std::uint64_t> received_{0};
  std::mutex mutex_;  // guards the body and the outcome until done_ is set
  std::string body_;
  std::string error_;
  long status_ = 0;
  bool failed_ = false;
};

}  // namespace eng
