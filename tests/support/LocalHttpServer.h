#pragma once

#include <atomic>
#include <condition_variable>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

namespace httplib {
class Server;
}

namespace test {

// A real HTTP server on 127.0.0.1, on a port the system picks, answering on threads of its
// own while the test runs. Each path answers as it was told; unknown paths answer 404.
class LocalHttpServer {
 public:
  LocalHttpServer();
  ~LocalHttpServer();
  LocalHttpServer(const LocalHttpServer&) = delete;
  LocalHttpServer& operator=(const LocalHttpServer&) = delete;

  int port() const { return port_; }
  // "http://127.0.0.1:<port>" followed by the path ("/bundles/a.assetbundle").
  std::string Url(const std::string& path) const;

  // 200 with the bytes.
  void Serve(const std::string& path, std::string bytes);
  // The status with a short text body.
  void Fail(const std::string& path, int status);
  // Announces every byte, sends the first half (rounded up) and closes the connection.
  void CloseHalfWay(const std::string& path, std::string bytes);
  // Announces every byte, sends the first half (rounded up), then holds the rest back until
  // Release.
  void HoldHalfWay(const std::string& path, std::string bytes);
  void Release(const std::string& path);

  int RequestCount(const std::string& path) const;
  int TotalRequests() const;

 private:
  enum class Kind { Serve, Fail, CloseHalfWay, HoldHalfWay };
  struct Route {
    Kind kind = Kind::Serve;
    std::string bytes;
    int status = 200;
    bool released = false;
  };
  struct Shared {
    std::mutex mutex;
    std::condition_variable changed;
    std::map<std::string, std::shared_ptr<Route>> routes;
    std::map<std::string, int> counts;
    bool stopping = false;
  };

  void Set(const std::string& path, Route route);
  void Install();

  std::unique_ptr<httplib::Server> server_;
  std::shared_ptr<Shared> shared_;
  std::thread thread_;
  int port_ = 0;
};

}  // namespace test
