#include "engine/web/WebRequest.h"

#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <thread>

#include "engine/web/AddressPolicy.h"
#include "engine/web/FileUrl.h"
#include "engine/web/FileWebBackend.h"
#include "engine/web/Network.h"
#include "support/LocalHttpServer.h"

namespace {

using namespace std::chrono_literals;

// Long enough for any request of these tests on a loaded machine; a request that hangs for
// good fails the test instead of hanging it.
constexpr auto kPatience = 30s;

bool WaitDone(const eng::WebRequest& request) {
  const auto until = std::chrono::steady_clock::now() + kPatience;
  while (!request.isDone() && std::chrono::steady_clock::now() < until) {
    std::this_thread::sleep_for(2ms);
  }
  return request.isDone();
}

template <class Condition>
bool WaitFor(Condition condition) {
  const auto until = std::chrono::steady_clock::now() + kPatience;
  while (!condition() && std::chrono::steady_clock::now() < until) {
    std::this_thread::sleep_for(2ms);
  }
  return condition();
}

std::string Body(size_t size) {
  std::string bytes(size, '\0');
  for (size_t i = 0; i < size; ++i) bytes[i] = static_cast<char>((i * 131 + 7) & 0xff);
  return bytes;
}

class WebRequestTest : public ::testing::Test {
 protected:
  test::LocalHttpServer server_;
};

TEST_F(WebRequestTest, AServedFileArrivesWholeWithItsStatus) {
  const std::string body = Body(300000);
  server_.Serve("/a.bin", body);
  auto request = eng::WebRequest::Get(server_.Url("/a.bin"));
  ASSERT_TRUE(WaitDone(*request));
  EXPECT_TRUE(request->succeeded()) << request->error();
  EXPECT_EQ(request->status(), 200);
  EXPECT_EQ(request->bytes(), body);
  EXPECT_EQ(request->bytesReceived(), body.size());
  EXPECT_FLOAT_EQ(request->progress(), 1);
}

TEST_F(WebRequestTest, FailuresEndDoneWithAReasonAndNoBody) {
  server_.Fail("/500", 500);
  server_.CloseHalfWay("/half", Body(200000));
  struct Case {
    std::string url;
    std::string reasonPart;
  };
  const Case cases[] = {
      {server_.Url("/500"), "HTTP 500"},
      {server_.Url("/missing"), "HTTP 404"},
      {server_.Url("/half"), ""},
      {"http://localhost:" + std::to_string(server_.port()) + "/500", "refused: plain http"},
      {"gopher://127.0.0.1/", "refused"},
  };
  for (const Case& c : cases) {
    auto request = eng::WebRequest::Get(c.url);
    ASSERT_TRUE(WaitDone(*request)) << c.url;
    EXPECT_FALSE(request->succeeded()) << c.url;
    EXPECT_FALSE(request->error().empty()) << c.url;
    EXPECT_NE(request->error().find(c.reasonPart), std::string::npos) << request->error();
    EXPECT_TRUE(request->bytes().empty()) << c.url;
  }
  EXPECT_EQ(server_.RequestCount("/500"), 1);  // the refused localhost address sent nothing
}

TEST_F(WebRequestTest, ProgressFollowsTheBytesOfAnAnnouncedSize) {
  const std::string body = Body(100000);
  server_.HoldHalfWay("/held", body);
  auto request = eng::WebRequest::Get(server_.Url("/held"));
  ASSERT_TRUE(WaitFor([&] { return request->bytesReceived() == body.size() / 2; }));
  EXPECT_FALSE(request->isDone());
  EXPECT_FLOAT_EQ(request->progress(), 0.5f);  // an even size: exactly half
  EXPECT_FALSE(eng::WebRequest::WaitIdle(0.05));
  server_.Release("/held");
  ASSERT_TRUE(eng::WebRequest::WaitIdle(kPatience.count()));
  EXPECT_TRUE(request->isDone());
  EXPECT_TRUE(request->succeeded()) << request->error();
  EXPECT_EQ(request->bytes(), body);
}

TEST_F(WebRequestTest, AConnectionThatNeverAnswersEndsAsAFailure) {
  eng::WebRequestLimits limits;
  limits.lowSpeedSeconds = 1;
  // A server that takes the connection and never answers.
  const int listener = ::socket(AF_INET, SOCK_STREAM, 0);
  ASSERT_GE(listener, 0);
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  ASSERT_EQ(::bind(listener, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
  ASSERT_EQ(::listen(listener, 4), 0);
  socklen_t length = sizeof address;
  ::getsockname(listener, reinterpret_cast<sockaddr*>(&address), &length);
  auto silent = eng::WebRequest::Get(
      "http://127.0.0.1:" + std::to_string(ntohs(address.sin_port)) + "/x", limits);

  EXPECT_TRUE(WaitDone(*silent));
  ::close(listener);
  EXPECT_FALSE(silent->succeeded());
  EXPECT_NE(silent->error().find("imeout"), std::string::npos) << silent->error();
}

TEST_F(WebRequestTest, AResponseOverTheLimitIsRefused) {
  eng::WebRequestLimits limits;
  limits.maxBytes = 1000;
  server_.Serve("/big", Body(5000));
  server_.Serve("/small", Body(1000));
  auto big = eng::WebRequest::Get(server_.Url("/big"), limits);
  auto small = eng::WebRequest::Get(server_.Url("/small"), limits);
  ASSERT_TRUE(WaitDone(*big));
  ASSERT_TRUE(WaitDone(*small));
  EXPECT_FALSE(big->succeeded());
  EXPECT_TRUE(big->bytes().empty());
  EXPECT_TRUE(small->succeeded()) << small->error();
}

TEST_F(WebRequestTest, ADisposedRequestReadsAsFailedAndStopsItsTransfer) {
  server_.HoldHalfWay("/held", Body(100000));
  auto request = eng::WebRequest::Get(server_.Url("/held"));
  ASSERT_TRUE(WaitFor([&] { return request->bytesReceived() > 0; }));
  request->Dispose();
  EXPECT_TRUE(request->isDone());
  EXPECT_FALSE(request->succeeded());
  EXPECT_EQ(request->error(), "disposed");
  EXPECT_TRUE(request->bytes().empty());
}

TEST_F(WebRequestTest, LocalFilesAreReadThroughFileAddresses) {
  const auto file = std::filesystem::temp_directory_path() /
                    ("wf-web-file-" + std::to_string(::getpid()) + ".bin");
  const std::string body = Body(4096);
  std::ofstream(file, std::ios::binary) << body;
  // A folder with a space and a letter beyond ASCII, as a player's home folder may have.
  const auto spaced = file.parent_path() / ("wf web \u00e9-" + std::to_string(::getpid()));
  std::filesystem::create_directories(spaced);
  std::ofstream(spaced / "a b.bin", std::ios::binary) << body;
  auto present = eng::WebRequest::Get("file://" + file.string());
  auto missing = eng::WebRequest::Get("file://" + file.string() + ".none");
  auto encoded = eng::WebRequest::Get(eng::FileUrl(spaced / "a b.bin"));
  ASSERT_TRUE(WaitDone(*present));
  ASSERT_TRUE(WaitDone(*missing));
  ASSERT_TRUE(WaitDone(*encoded));
  std::filesystem::remove(file);
  std::filesystem::remove_all(spaced);
  EXPECT_TRUE(present->succeeded()) << present->error();
  EXPECT_EQ(present->bytes(), body);
  EXPECT_FALSE(missing->succeeded());
  EXPECT_EQ(eng::AddressRefusal(encoded->url()), "") << encoded->url();
  EXPECT_EQ(encoded->bytes(), body) << encoded->error();
}

// The browser build's backend: its own files at once, no server ever asked.
TEST_F(WebRequestTest, ABackendWithoutDownloadsReadsFilesAndAsksNoServer) {
  EXPECT_TRUE(eng::WebRequest::DownloadsAvailable());
  eng::WebRequest::UseBackend(std::make_unique<eng::FileWebBackend>());
  EXPECT_FALSE(eng::WebRequest::DownloadsAvailable());
  const auto file = std::filesystem::temp_directory_path() /
                    ("wf-web-only-files-" + std::to_string(::getpid()) + ".bin");
  const std::string body = Body(5000);
  std::ofstream(file, std::ios::binary) << body;
  server_.Serve("/a.bin", body);
  const std::string path = file.string();
  const std::string encoded = path.substr(0, path.size() - 4) + "%2Ebin";  // ".bin"
  eng::WebRequestLimits small;
  small.maxBytes = 4999;

  auto plain = eng::WebRequest::Get("file://" + path);
  auto local = eng::WebRequest::Get("file://localhost" + encoded);
  auto missing = eng::WebRequest::Get("file://" + path + ".none");
  auto over = eng::WebRequest::Get("file://" + path, small);
  auto server = eng::WebRequest::Get(server_.Url("/a.bin"));
  const auto spaced = file.parent_path() / ("wf only files \u00e9-" + std::to_string(::getpid()));
  std::filesystem::create_directories(spaced);
  std::ofstream(spaced / "a b.bin", std::ios::binary) << body;
  auto encodedFile = eng::WebRequest::Get(eng::FileUrl(spaced / "a b.bin"));
  std::filesystem::remove_all(spaced);
  std::filesystem::remove(file);
  EXPECT_EQ(encodedFile->bytes(), body) << encodedFile->error();
  for (const auto* request : {&plain, &local, &missing, &over, &server}) {
    EXPECT_TRUE((*request)->isDone()) << (*request)->url();  // read on the spot
  }
  EXPECT_EQ(plain->bytes(), body) << plain->error();
  EXPECT_EQ(local->bytes(), body) << local->error();
  EXPECT_NE(missing->error().find("no such file"), std::string::npos) << missing->error();
  EXPECT_NE(over->error().find("over the limit"), std::string::npos) << over->error();
  EXPECT_EQ(server->error(), eng::FileWebBackend::kUnavailable);
  EXPECT_EQ(server_.TotalRequests(), 0);

  eng::WebRequest::UseBackend(nullptr);
  EXPECT_TRUE(eng::WebRequest::DownloadsAvailable());
}

TEST(AddressPolicyTest, HttpsAnywherePlainHttpOnlyOnThisMachine) {
  struct Case {
    const char* url;
    bool allowed;
  };
  const Case cases[] = {
      {"https://downloads.example.org/bundles/a.assetbundle", true},
      {"HTTPS://downloads.example.org:8443/a", true},
      {"http://127.0.0.1:8765/bundles/a.assetbundle", true},
      {"http://127.0.0.1/a", true},
      {"file:///var/data/a.assetbundle", true},
      {"file://localhost/var/data/a", true},
      {"http://localhost:8765/a", false},
      {"http://downloads.example.org/a", false},
      {"http://127.0.0.1@downloads.example.org/a", false},
      {"http://127.0.0.1.example.org/a", false},
      {"http://127.0.0.1:80x/a", false},
      {"https://user:secret@downloads.example.org/a", false},
      {"ftp://127.0.0.1/a", false},
      {"file://server/share/a", false},
      {"http://127.0.0.1/a b", false},
      {"http:\\\\127.0.0.1\\a", false},
      {"127.0.0.1/a", false},
      {"", false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(eng::AddressRefusal(c.url).empty(), c.allowed) << c.url;
  }
}

TEST(NetworkTest, OfflineOverridesTheCheck) {
  EXPECT_TRUE(eng::Network::Reachable());
  eng::Network::SetCheck([] { return eng::NetworkReachability::ViaCarrierDataNetwork; });
  EXPECT_EQ(eng::Network::Reachability(), eng::NetworkReachability::ViaCarrierDataNetwork);
  eng::Network::SetOffline(true);
  EXPECT_FALSE(eng::Network::Reachable());
  eng::Network::SetOffline(false);
  eng::Network::SetCheck({});
  EXPECT_EQ(eng::Network::Reachability(), eng::NetworkReachability::ViaLocalAreaNetwork);
}

}  // namespace
