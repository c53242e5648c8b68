/*
 * Runs a small HTTP server whose answers a test sets path by path, including downloads that break
 * off or stall in the middle. The test's thread edits the routes while server threads read them,
 * so routes, counts and the stop flag live in one shared block under one mutex. A single GET
 * handler looks up the route for each request and either answers at once or hands the body out in
 * two halves.
 */
#include "support/LocalHttpServer.h"

#include <httplib.h>

#include <chrono>
#include <stdexcept>

namespace test {
namespace {

constexpr const char* kHost = "127.0.0.1";
constexpr const char* kBinary = "application/octet-stream";
constexpr auto kHoldPoll = std::chrono::milliseconds(10);

}  // namespace

LocalHttpServer::LocalHttpServer()
    : server_(std::make_unique<httplib::Server>()), shared_(std::make_shared<Shared>()) {
  Install();
  port_ = server_->bind_to_any_port(kHost);
  // Thrown before the thread starts, so unwinding never destroys a joinable std::thread, which
  // would terminate the program.
  if (port_ <= 0) throw std::runtime_error("the test server cannot bind a port on 127.0.0.1");
  // The wait that follows keeps the constructor from returning until the server runs, so a test
  // can send requests straight away.
  thread_ = std::thread([this] { server_->listen_after_bind(); });
  while (!server_->is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
}

LocalHttpServer::~LocalHttpServer() {
  {
    std::lock_guard lock(shared_->mutex);
    // Set before the server is stopped: a held download keeps asking for more until it sees this
    // flag, and its worker would otherwise keep the join below waiting.
    shared_->stopping = true;
  }
  shared_->changed.notify_all();
  server_->stop();
  thread_.join();
}

std::string LocalHttpServer::Url(const std::string& path) const {
  return std::string("http://") + kHost + ":" + std::to_string(port_) + path;
}

void LocalHttpServer::Set(const std::string& path, Route route) {
  std::lock_guard lock(shared_->mutex);
  // A fresh Route replaces the old one instead of changing it. A request already under way keeps
  // its own pointer to the old bytes, and the new route starts unreleased.
  shared_->routes[path] = std::make_shared<Route>(std::move(route));
}

void LocalHttpServer::Serve(const std::string& path, std::string bytes) {
  Set(path, {Kind::Serve, std::move(bytes)});
}

void LocalHttpServer::Fail(const std::string& path, int status) {
  Set(path, {Kind::Fail, "server trouble", status});
}

void LocalHttpServer::CloseHalfWay(const std::string& path, std::string bytes) {
  Set(path, {Kind::CloseHalfWay, std::move(bytes)});
}

void LocalHttpServer::HoldHalfWay(const std::string& path, std::string bytes) {
  Set(path, {Kind::HoldHalfWay, std::move(bytes)});
}

void LocalHttpServer::Release(const std::string& path) {
  {
    std::lock_guard lock(shared_->mutex);
    if (auto it = shared_->routes.find(path); it != shared_->routes.end()) {
      // Only the route now set for the path is released; a path without a route is ignored.
      it->second->released = true;
    }
  }
  shared_->changed.notify_all();
}

int LocalHttpServer::RequestCount(const std::string& path) const {
  std::lock_guard lock(shared_->mutex);
  auto it = shared_->counts.find(path);
  return it == shared_->counts.end() ? 0 : it->second;
}

int LocalHttpServer::TotalRequests() const {
  std::lock_guard lock(shared_->mutex);
  int total = 0;
  for (const auto& [path, count] : shared_->counts) total += count;
  return total;
}

void LocalHttpServer::Install() {
  std::shared_ptr<Shared> shared = shared_;
  server_->Get(".*", [shared](const httplib::Request& request, httplib::Response& response) {
    std::shared_ptr<Route> route;
    {
      std::lock_guard lock(shared->mutex);
      // Counted before the lookup, so requests that end in 404 are included in both counts.
      ++shared->counts[request.path];
      auto it = shared->routes.find(request.path);
      if (it != shared->routes.end()) route = it->second;
    }
    if (!route) {
      response.status = 404;
      response.set_content("no such file", "text/plain");
      return;
    }
    switch (route->kind) {
      case Kind::Serve:
        response.set_content(route->bytes, kBinary);
        return;
      case Kind::Fail:
        response.status = route->status;
        response.set_content(route->bytes, "text/plain");
        return;
      case Kind::CloseHalfWay:
      case Kind::HoldHalfWay:
        break;
    }
    const bool hold = route->kind == Kind::HoldHalfWay;
    const size_t half = (route->bytes.size() + 1) / 2;  // at least half: 50% shows as such
    // The full size is announced up front, and the provider is called repeatedly with the offset
    // reached so far. For 5 bytes, half is 3: the first call writes bytes 0 to 2, and the next
    // arrives with offset 3.
    response.set_content_provider(
        route->bytes.size(), kBinary,
        [shared, route, half, hold](size_t offset, size_t length, httplib::DataSink& sink) {
          if (offset < half) {
            sink.write(route->bytes.data() + offset, std::min(length, half - offset));
            return true;
          }
          if (!hold) return false;  // the connection closes half way
          std::unique_lock lock(shared->mutex);
          // The short wait returns control to the server regularly instead of blocking until
          // Release.
          shared->changed.wait_for(lock, kHoldPoll,
                                   [&] { return route->released || shared->stopping; });
          if (shared->stopping) return false;
          if (!route->released) return true;  // asked again in a moment
          // Writing can block on a slow client, so the mutex is freed first to let other requests
          // and the test go on.
          lock.unlock();
          sink.write(route->bytes.data() + offset, length);
          return true;
        });
  });
}

}  // namespace test
