/*
 * Takes web requests from the address check to a settled outcome. Get hands a shared transfer to
 * the one backend, which is made on first use; the request polls that transfer and, at the first
 * read of the outcome after it is done, copies status, error and body into its own fields. Those
 * fields and the list of running transfers have no lock, so requests belong to one thread.
 */
#include "engine/web/WebRequest.h"

#include <chrono>
#include <thread>
#include <vector>

#include "engine/web/AddressPolicy.h"
#include "engine/web/WebBackend.h"
#include "engine/web/WebTransfer.h"

namespace eng {
namespace {

constexpr auto kIdlePoll = std::chrono::microseconds(200);

std::unique_ptr<WebBackend>& BackendSlot() {
  static std::unique_ptr<WebBackend> backend;
  return backend;
}

WebBackend& Backend() {
  std::unique_ptr<WebBackend>& backend = BackendSlot();
  if (!backend) backend = MakePlatformWebBackend();
  return *backend;
}

// The transfers started and not known to be done, for WaitIdle.
std::vector<std::weak_ptr<WebTransfer>>& Running() {
  static std::vector<std::weak_ptr<WebTransfer>> running;
  return running;
}

bool AnyRunning() {
  std::erase_if(Running(), [](const std::weak_ptr<WebTransfer>& weak) {
    auto transfer = weak.lock();
    return !transfer || transfer->done();
  });
  return !Running().empty();
}

bool IsSuccessStatus(long status) {
  return status == 0 || (status >= 200 && status < 300);
}

}  // namespace

std::shared_ptr<WebRequest> WebRequest::Get(const std::string& url,
                                            const WebRequestLimits& limits) {
  auto transfer = std::make_shared<WebTransfer>(url, limits);
  auto request = std::make_shared<WebRequest>(Key{}, url, transfer);
  const std::string refusal = AddressRefusal(url);
  if (!refusal.empty()) {
    // A refused transfer never reaches a backend, so it is ended here; otherwise isDone would stay
    // false for good.
    transfer->Fail("refused: " + refusal);
  } else {
    Running().push_back(transfer);
    Backend().Start(transfer);
  }
  return request;
}

WebRequest::WebRequest(Key, std::string url, std::shared_ptr<WebTransfer> transfer)
    : url_(std::move(url)), transfer_(std::move(transfer)) {}

WebRequest::~WebRequest() {
  Dispose();
}

void WebRequest::ShutDown() {
  // The curl backend cancels and joins its threads in its destructor. A later Get makes a new
  // backend through Backend.
  BackendSlot().reset();
  Running().clear();
}

bool WebRequest::DownloadsAvailable() {
  return Backend().ServesDownloads();
}

void WebRequest::UseBackend(std::unique_ptr<WebBackend> backend) {
  ShutDown();
  BackendSlot() = std::move(backend);
}

bool WebRequest::WaitIdle(double maxSeconds) {
  const auto until = std::chrono::steady_clock::now() + std::chrono::duration<double>(maxSeconds);
  while (AnyRunning()) {
    // Checked only while something runs, so a limit of 0 still returns true when idle.
    if (std::chrono::steady_clock::now() >= until) return false;
    std::this_thread::sleep_for(kIdlePoll);
  }
  return true;
}

bool WebRequest::isDone() const {
  return disposed_ || transfer_->done();
}

float WebRequest::progress() const {
  return disposed_ ? 1.0f : transfer_->progress();
}

std::uint64_t WebRequest::bytesReceived() const {
  return disposed_ ? 0 : transfer_->bytesReceived();
}

void WebRequest::Settle() const {
  // Runs once: TakeBody moves the body out, so a second pass would overwrite it with what the move
  // left.
  if (settled_ || !isDone()) return;
  settled_ = true;
  if (disposed_) {
    error_ = "disposed";
    return;
  }
  status_ = transfer_->status();
  error_ = transfer_->error();
  // A 404 that arrives in full is still a failure: the error becomes "HTTP 404" and the body is
  // not taken. A file's status 0 passes.
  if (error_.empty() && !IsSuccessStatus(status_)) error_ = "HTTP " + std::to_string(status_);
  if (error_.empty()) body_ = transfer_->TakeBody();
}

bool WebRequest::succeeded() const {
  Settle();
  return settled_ && error_.empty();
}

const std::string& WebRequest::error() const {
  Settle();
  return error_;
}

long WebRequest::status() const {
  Settle();
  return status_;
}

const std::string& WebRequest::bytes() const {
  Settle();
  return body_;
}

void WebRequest::Dispose() {
  if (disposed_) return;
  transfer_->Cancel();
  disposed_ = true;
  // Settled as well, so later reads keep "disposed" and do not take the outcome of the cancelled
  // transfer.
  settled_ = true;
  error_ = "disposed";
  body_.clear();
  body_.shrink_to_fit();
}

detail::WaitAwaiter WaitForRequest(std::shared_ptr<WebRequest> request) {
  return WaitUntil([request = std::move(request)] { return !request || request->isDone(); });
}

}  // namespace eng
