/*
 * Downloads each transfer with a blocking libcurl call on its own thread. Start spawns the thread,
 * Configure ties the transfer to the callbacks, and OnBody and OnProgress feed it and stop it when
 * a limit is passed or the owner cancels; Run then ends it with Complete or Fail. The worker list
 * has no lock, so calls to Start must not overlap each other or the destructor.
 */
#include <curl/curl.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "engine/web/WebBackend.h"

// The desktop's web requests on libcurl: one thread per transfer, each with an easy handle of
// its own. Certificates are verified (libcurl's default, never switched off); redirects are
// followed to https addresses only, so a redirect cannot lead around the address policy.
namespace eng {
namespace {

constexpr long kMaxRedirects = 5;
constexpr const char* kUserAgent = "windfist";

struct CurlFree {
  void operator()(CURL* curl) const { curl_easy_cleanup(curl); }
};
using CurlHandle = std::unique_ptr<CURL, CurlFree>;

size_t OnBody(char* data, size_t size, size_t count, void* user) {
  auto* transfer = static_cast<WebTransfer*>(user);
  const size_t bytes = size * count;
  return transfer->Receive({data, bytes}) ? bytes : 0;  // 0 ends the transfer with an error
}

int OnProgress(void* user, curl_off_t total, curl_off_t /*now*/, curl_off_t, curl_off_t) {
  auto* transfer = static_cast<WebTransfer*>(user);
  // A nonzero return makes libcurl abort, which is how a cancel reaches the blocked thread.
  if (transfer->cancelled()) return 1;
  if (total > 0 && !transfer->Expect(static_cast<std::uint64_t>(total))) return 1;
  return 0;
}

// Rounds up and never below 1, since 0 would switch libcurl's stall check off: 0.2 gives 1, 20
// stays 20.
long WholeSeconds(double seconds) {
  return std::max(1L, static_cast<long>(std::ceil(seconds)));
}

void Configure(CURL* curl, WebTransfer& transfer, char* errors) {
  const WebRequestLimits& limits = transfer.limits();
  curl_easy_setopt(curl, CURLOPT_URL, transfer.url().c_str());
  curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https,file");
  curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 1L);
  // A redirect to plain http fails, even one to 127.0.0.1.
  curl_easy_setopt(curl, CURLOPT_REDIR_PROTOCOLS_STR, "https");
  curl_easy_setopt(curl, CURLOPT_MAXREDIRS, kMaxRedirects);
  // Keeps libcurl from using signals for timeouts, which do not suit a program with several
  // threads.
  curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(curl, CURLOPT_USERAGENT, kUserAgent);
  curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT_MS,
                   static_cast<long>(std::ceil(limits.connectTimeoutSeconds * 1000)));
  curl_easy_setopt(curl, CURLOPT_LOW_SPEED_LIMIT, std::max(1L, limits.lowSpeedBytes));
  curl_easy_setopt(curl, CURLOPT_LOW_SPEED_TIME, WholeSeconds(limits.lowSpeedSeconds));
  // Stops a response whose announced size is too large; Receive counts the bytes when no size is
  // announced.
  curl_easy_setopt(curl, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(limits.maxBytes));
  curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, OnBody);
  curl_easy_setopt(curl, CURLOPT_WRITEDATA, &transfer);
  // Progress calls are off by default; without them OnProgress would not run and a cancel would go
  // unnoticed.
  curl_easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);
  curl_easy_setopt(curl, CURLOPT_XFERINFOFUNCTION, OnProgress);
  curl_easy_setopt(curl, CURLOPT_XFERINFODATA, &transfer);
  curl_easy_setopt(curl, CURLOPT_ERRORBUFFER, errors);
}

std::string Reason(CURLcode code, const char* errors, const WebTransfer& transfer) {
  // libcurl reports a cancel as an aborted callback, so it is named first. After a broken limit
  // this text is dropped, as Fail keeps the earlier reason.
  if (transfer.cancelled()) return "cancelled";
  std::string reason = curl_easy_strerror(code);
  if (errors[0] != '\0') reason += std::string(": ") + errors;
  return reason;
}

void Run(const std::shared_ptr<WebTransfer>& transfer) {
  CurlHandle curl(curl_easy_init());
  if (!curl) {
    transfer->Fail("libcurl could not start a transfer");
    return;
  }
  char errors[CURL_ERROR_SIZE] = {};
  Configure(curl.get(), *transfer, errors);
  const CURLcode code = curl_easy_perform(curl.get());
  if (code != CURLE_OK) {
    transfer->Fail(Reason(code, errors, *transfer));
    return;
  }
  // HTTP errors such as 404 come here too, with their status; a local file leaves it at 0.
  long status = 0;
  curl_easy_getinfo(curl.get(), CURLINFO_RESPONSE_CODE, &status);
  transfer->Complete(status);
}

class CurlWebBackend : public WebBackend {
 public:
  CurlWebBackend() { curl_global_init(CURL_GLOBAL_DEFAULT); }
  ~CurlWebBackend() override {
    // All are cancelled before the first join, so the threads wind down together and not one after
    // another.
    for (Worker& worker : workers_) worker.transfer->Cancel();
    for (Worker& worker : workers_) worker.thread.join();
    curl_global_cleanup();
  }

  void Start(std::shared_ptr<WebTransfer> transfer) override {
    JoinFinished();
    auto finished = std::make_shared<std::atomic<bool>>(false);
    std::thread thread([transfer, finished] {
      Run(transfer);
      // The thread's last step, so a join after it returns almost at once.
      finished->store(true);
    });
    workers_.push_back({std::move(thread), std::move(transfer), std::move(finished)});
  }

 private:
  struct Worker {
    std::thread thread;
    std::shared_ptr<WebTransfer> transfer;
    std::shared_ptr<std::atomic<bool>> finished;
  };

  void JoinFinished() {
    std::erase_if(workers_, [](Worker& worker) {
      if (!worker.finished->load()) return false;
      // A std::thread must be joined before it is erased; destroying a joinable one ends the
      // program.
      worker.thread.join();
      return true;
    });
  }

  std::vector<Worker> workers_;
};

}  // namespace

std::unique_ptr<WebBackend> MakePlatformWebBackend() {
  return std::make_unique<CurlWebBackend>();
}

}  // namespace eng
