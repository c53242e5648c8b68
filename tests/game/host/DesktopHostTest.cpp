/*
 * Plays the desktop host's side of the conversation with the game, from a message sent to the
 * answer received. MessageToJava passes a call to the installed DesktopHostBridge, which opens a
 * page such as the advert or the exit question under the DesktopHost object. The answers come back
 * as named method calls on two Callee objects, which carry the names the host addresses. The
 * bridge and GameSetting are global, so the fixture sets them before each test and puts them back
 * after it.
 */
#include "game/host/desktop/DesktopHost.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiPath.h"
#include "game/common/GameSetting.h"
#include "game/common/PlayButtonSound.h"
#include "game/host/DesktopHostBridge.h"
#include "game/host/HostBridge.h"
#include "game/host/MessageToJava.h"
#include "support/WorldFixture.h"

namespace wf {
namespace {

// Takes the host's calls the way the revive window and the main menu do.
class Callee : public eng::Component {
 public:
  void Awake() override {
    for (const char* method : {"LoadVedioSeccessFromJava", "ReliveFromJava", "ExitFromJava"}) {
      // The lambda copies the pointer `method`, not the loop variable. It points to a string
      // literal, so it stays valid for calls that come long after Awake has returned.
      RegisterMethod(method, [this, method](const std::string& key) {
        calls.push_back(std::string(method) + " " + key);
      });
    }
  }
  std::vector<std::string> calls;
};

class DesktopHostTest : public test::WorldFixture {
 protected:
  void SetUp() override {
    WorldFixture::SetUp();
    GameSetting::Reset();
    // In test mode messages are kept from the host, so no page would ever open here.
    GameSetting::isTest = false;
    HostBridge::Install(std::make_unique<DesktopHostBridge>());
    window_ = &eng::GameObject::Create(DesktopHost::kReviveWindow).AddComponent<Callee>();
    menu_ = &eng::GameObject::Create(DesktopHost::kStartScene).AddComponent<Callee>();
  }
  void TearDown() override {
    // The bridge is global and would outlive the world, so it is removed before the world is torn
    // down.
    HostBridge::Install(nullptr);
    GameSetting::Reset();
    WorldFixture::TearDown();
  }
  // Calls the button's handler directly, without the pointer, so it proves nothing about whether a
  // tap would reach the button. The frame afterwards lets the page's removal take effect before
  // Shown is asked.
  void Press(const std::string& path) {
    eng::GameObject* button = eng::GameObject::Find(path);
    ASSERT_NE(button, nullptr) << path;
    button->RequireComponent<eng::Button>().Press();
    Frames(1);
  }
  // Down and up at the centre of the button at `path`, a frame apart, as a finger taps.
  void Tap(const std::string& path) {
    std::string why;
    // An empty result means the button cannot be located on screen, and `why` then carries the
    // reason into the failure message.
    const auto at = eng::UiPath::Centre(path, &why);
    ASSERT_TRUE(at) << path << ": " << why;
    for (auto action : {eng::Input::PointerAction::Down, eng::Input::PointerAction::Up}) {
      // Down and Up each get an input frame and a tick of their own, so the UI sees a press and
      // then a release.
      eng::Input::BeginFrame();
      eng::Input::PointerEvent(action, *at);
      world().Tick(1.0f / 60.0f);
    }
  }
  // Clicks sounding on the buttons' shared channel.
  int Clicks() {
    // The channel may not exist before the first click, and that counts as no clicks.
    eng::GameObject* channel = eng::GameObject::Find(PlayButtonSound::kSoundObject);
    return channel ? channel->RequireComponent<eng::AudioSource>().voiceCount() : 0;
  }
  bool Shown(const std::string& page) const {
    return eng::GameObject::Find(std::string(DesktopHost::kObjectName) + "/" + page) != nullptr;
  }

  Callee* window_ = nullptr;
  Callee* menu_ = nullptr;
};

TEST_F(DesktopHostTest, AVideoIsReadyAfterASecondAndWatchedToItsEndRevives) {
  MessageToJava::VedioToJava();
  RunSeconds(0.9);
  EXPECT_TRUE(window_->calls.empty());
  // Together with the 0.9 s before it this makes 1.1 s, just past the one second the host takes to
  // have a video ready.
  RunSeconds(0.2);
  EXPECT_EQ(window_->calls, (std::vector<std::string>{"LoadVedioSeccessFromJava true"}));
  EXPECT_TRUE(Shown("advert"));
  RunSeconds(DesktopHost::kAdvertSeconds + 0.1);
  EXPECT_EQ(window_->calls.back(), "ReliveFromJava true");
  // The answer is delivered first; the page is gone a frame later.
  Frames(1);
  EXPECT_FALSE(Shown("advert"));
}

TEST_F(DesktopHostTest, ASkippedAdvertIsDismissed) {
  MessageToJava::VedioToJava();
  RunSeconds(1.5);
  Press("DesktopHost/advert/panel/btn_skip");
  EXPECT_EQ(window_->calls.back(), "ReliveFromJava false");
  EXPECT_FALSE(Shown("advert"));
  RunSeconds(DesktopHost::kAdvertSeconds + 1);
  EXPECT_EQ(window_->calls.size(), 2u);  // nothing more came
}

// The host counts real time: a paused game does not hold the advert up.
TEST_F(DesktopHostTest, TheAdvertRunsWhileTheGameIsPaused) {
  eng::Time::setTimeScale(0);
  MessageToJava::VedioToJava();
  // The sum is the 1.0 s of loading plus the whole advert, with 0.2 s to spare. If the host
  // counted scaled time, no answer would have come at all.
  RunSeconds(1.1 + DesktopHost::kAdvertSeconds + 0.1);
  EXPECT_EQ(window_->calls.back(), "ReliveFromJava true");
}

TEST_F(DesktopHostTest, ExitAsksFirstAndLeavingCallsTheMainMenuBack) {
  MessageToJava::ExitToJava();
  Frames(1);
  ASSERT_TRUE(Shown("exit"));
  Press("DesktopHost/exit/panel/btn_stay");
  EXPECT_FALSE(Shown("exit"));
  // Staying is not reported to the game: the menu hears from the host only after btn_leave.
  EXPECT_TRUE(menu_->calls.empty());
  MessageToJava::ExitToJava();
  Frames(1);
  Press("DesktopHost/exit/panel/btn_leave");
  ASSERT_EQ(menu_->calls.size(), 1u);
  // rfind with position 0 matches only at the start, so this checks the method name and leaves the
  // argument after it open.
  EXPECT_EQ(menu_->calls[0].rfind("ExitFromJava", 0), 0u);
}

TEST_F(DesktopHostTest, BothOtherGamesMessagesShowThePageUntilClosed) {
  for (auto send : {MessageToJava::MoreGameToJava, MessageToJava::MoreGame2ToJava}) {
    send();
    Frames(1);
    ASSERT_TRUE(Shown("more"));
    Press("DesktopHost/more/panel/btn_close");
    EXPECT_FALSE(Shown("more"));
  }
}

// The host's buttons click like every button of the game, on the same channel.
TEST_F(DesktopHostTest, EveryPageButtonClicksLikeTheGamesButtons) {
  struct Page {
    void (*send)();
    const char* name;
    const char* button;
  };
  const Page pages[] = {{MessageToJava::VedioToJava, "advert", "btn_skip"},
                        {MessageToJava::ExitToJava, "exit", "btn_stay"},
                        {MessageToJava::MoreGameToJava, "more", "btn_close"}};
  for (const Page& page : pages) {
    page.send();
    RunSeconds(1.5);  // the advert shows once its video is ready
    // Counted just before the tap, because voices that have ended drop out of the count. The tap
    // lasts two ticks of 1/60 s, so its own click is still sounding when it is counted.
    const int before = Clicks();
    Tap(std::string(DesktopHost::kObjectName) + "/" + page.name + "/panel/" + page.button);
    EXPECT_EQ(Clicks(), before + 1) << page.name;
    EXPECT_FALSE(Shown(page.name)) << page.name << ": the tap reached the button";
  }
}

TEST_F(DesktopHostTest, MessagesThatNeedNoAnswerShowNothing) {
  for (auto send : {MessageToJava::StartToJava, MessageToJava::PauseToJava,
                    MessageToJava::GamePassToJava, MessageToJava::GameOverToJava}) {
    send();
  }
  Frames(1);
  // The host object itself is absent, not merely empty: it is created when a page is first needed.
  EXPECT_EQ(eng::GameObject::Find(DesktopHost::kObjectName), nullptr);
}

}  // namespace
}  // namespace wf
