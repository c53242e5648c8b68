/*
 * Pins down the traffic between the game and its host in both directions. Outgoing, each
 * MessageToJava function is sent through a RecordingBridge that notes the method name and
 * argument. Incoming, HostBridge::DeliverCallback looks up an object by name and calls a method it
 * registered. GameSetting::isTest decides whether outgoing messages reach the bridge, and the log
 * tells of them either way.
 */
#include "game/host/MessageToJava.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "game/common/GameSetting.h"
#include "game/host/HostBridge.h"
#include "support/WorldFixture.h"

namespace wf {
namespace {

// Records what reaches the host.
class RecordingBridge : public HostBridge {
 public:
  // Keeps a reference to the fixture's vector, so the bridge must be gone before the vector is.
  // TearDown sees to that by installing nullptr while the fixture still lives.
  explicit RecordingBridge(std::vector<std::pair<std::string, int>>& calls) : calls_(calls) {}
  bool CallActivityMethod(const std::string& methodName, int arg) override {
    calls_.emplace_back(methodName, arg);
    // This result is what the log reports as delivered=yes.
    return true;
  }

 private:
  std::vector<std::pair<std::string, int>>& calls_;
};

class MessageToJavaTest : public test::WorldFixture {
 protected:
  void SetUp() override {
    WorldFixture::SetUp();
    GameSetting::Reset();
    HostBridge::Install(std::make_unique<RecordingBridge>(calls_));
  }
  void TearDown() override {
    HostBridge::Install(nullptr);
    GameSetting::Reset();
    WorldFixture::TearDown();
  }

  std::vector<std::pair<std::string, int>> calls_;
};

struct Notification {
  void (*send)();
  const char* method;
};

// Pairs each function with the exact text the host expects. The spelling is part of the contract,
// "playVedio" included, so correcting a name on one side alone would break the call.
const Notification kNotifications[] = {
    {MessageToJava::StartToJava, "start"},
    {MessageToJava::ExitToJava, "exit"},
    {MessageToJava::MoreGameToJava, "moreGame"},
    {MessageToJava::MoreGame2ToJava, "moreGame2"},
    {MessageToJava::StartButtonToJava, "startbutton"},
    {MessageToJava::PauseToJava, "pause"},
    {MessageToJava::ResumeToJava, "resume"},
    {MessageToJava::RestartToJava, "restart"},
    {MessageToJava::ShopToJava, "shop"},
    {MessageToJava::GamePassToJava, "pass"},
    {MessageToJava::GameOverToJava, "gameOver"},
    {MessageToJava::VedioToJava, "playVedio"},
};

TEST_F(MessageToJavaTest, EveryNotificationCallsItsHostMethodWithZero) {
  GameSetting::isTest = false;
  for (const Notification& n : kNotifications) {
    SCOPED_TRACE(n.method);
    // Emptied for each row, so that a size of 1 means this message was sent exactly once.
    calls_.clear();
    n.send();
    ASSERT_EQ(calls_.size(), 1u);
    // `first` is a std::string, so this compares the text and not the pointers.
    EXPECT_EQ(calls_[0].first, n.method);
    EXPECT_EQ(calls_[0].second, 0);
    EXPECT_TRUE(LogHas(std::string("host.send method=") + n.method + " delivered=yes"));
  }
}

TEST_F(MessageToJavaTest, TestModeKeepsEveryMessageFromTheHost) {
  GameSetting::isTest = true;
  for (const Notification& n : kNotifications) {
    SCOPED_TRACE(n.method);
    n.send();
    // A withheld message is still logged, which lets a test run show what the host would have been
    // told.
    EXPECT_TRUE(LogHas(std::string("host.send method=") + n.method + " delivered=no"));
  }
  // The record is never cleared in this test, so one leak from any row would show here.
  EXPECT_TRUE(calls_.empty());
  EXPECT_FALSE(LogHas("delivered=yes"));
}

// A component that answers the host the way the revive window does.
class Receiver : public eng::Component {
 public:
  void Awake() override {
    // Registration under this name is what makes the method reachable from the host; the C++ code
    // never calls it by name.
    RegisterMethod("ReliveFromJava", [this](const std::string& key) { keys.push_back(key); });
  }
  std::vector<std::string> keys;
};

TEST_F(MessageToJavaTest, HostCallbacksReachTheNamedObjectsMethodWithOneString) {
  auto& window = eng::GameObject::Create("VedioWindow").AddComponent<Receiver>();
  // The result says whether a receiver was found, not how the receiver judged the text: "false"
  // also returns true.
  EXPECT_TRUE(HostBridge::DeliverCallback("VedioWindow", "ReliveFromJava", "true"));
  EXPECT_TRUE(HostBridge::DeliverCallback("VedioWindow", "ReliveFromJava", "false"));
  EXPECT_EQ(window.keys, (std::vector<std::string>{"true", "false"}));
}

TEST_F(MessageToJavaTest, ACallbackWithoutReceiverIsLoggedAndChangesNothing) {
  eng::GameObject::Create("VedioWindow").AddComponent<Receiver>();
  // The two ways to miss: no object of that name, and an object that exists but has not registered
  // the method.
  EXPECT_FALSE(HostBridge::DeliverCallback("Nobody", "ReliveFromJava", "true"));
  EXPECT_FALSE(HostBridge::DeliverCallback("VedioWindow", "NoSuchMethod", "true"));
  EXPECT_TRUE(LogHas("error what=\"host callback Nobody.ReliveFromJava found no receiver\""));
}

}  // namespace
}  // namespace wf
