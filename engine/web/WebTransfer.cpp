/*
 * Collects a response under one mutex and records how it ended. A broken limit marks the transfer
 * failed at once and drops the body, but only Complete or Fail sets done_, so the backend must
 * still call one of them. The first failure reason stays.
 */
#include "engine/web/WebTransfer.h"

#include <algorithm>

namespace eng {

WebTransfer::WebTransfer(std::string url, WebRequestLimits limits)
    : url_(std::move(url)), limits_(limits) {}

bool WebTransfer::Expect(std::uint64_t totalBytes) {
  std::lock_guard lock(mutex_);
  if (failed_ || done_) return false;
  if (totalBytes > limits_.maxBytes) {
    FailLocked("the response of " + std::to_string(totalBytes) + " bytes is over the limit of " +
               std::to_string(limits_.maxBytes));
    return false;
  }
  expected_.store(totalBytes);
  return true;
}

bool WebTransfer::Receive(std::string_view chunk) {
  std::lock_guard lock(mutex_);
  if (failed_ || done_) return false;
  // Exactly maxBytes is allowed: with a limit of 100 and 90 held, 10 more pass and 11 fail.
  if (body_.size() + chunk.size() > limits_.maxBytes) {
    FailLocked("the response is over the limit of " + std::to_string(limits_.maxBytes) + " bytes");
    return false;
  }
  body_.append(chunk);
  received_.store(body_.size());
  return true;
}

void WebTransfer::Complete(long status) {
  std::lock_guard lock(mutex_);
  if (done_) return;
  if (!failed_) status_ = status;
  // Stored last: the owner reads status and error without the lock once it sees done_.
  done_.store(true);
}

void WebTransfer::Fail(std::string reason) {
  std::lock_guard lock(mutex_);
  if (done_) return;
  if (!failed_) FailLocked(std::move(reason));
  done_.store(true);
}

// The caller holds mutex_, which is not recursive, so Fail cannot be called in its place.
void WebTransfer::FailLocked(std::string reason) {
  failed_ = true;
  error_ = reason.empty() ? std::string("failed") : std::move(reason);
  body_.clear();
  body_.shrink_to_fit();
}

float WebTransfer::progress() const {
  if (done_.load()) return 1;
  const std::uint64_t expected = expected_.load();
  if (expected == 0) return 0;
  const double share = static_cast<double>(received_.load()) / static_cast<double>(expected);
  return static_cast<float>(std::clamp(share, 0.0, 1.0));
}

std::string WebTransfer::TakeBody() {
  std::lock_guard lock(mutex_);
  return std::move(body_);
}

}  // namespace eng
