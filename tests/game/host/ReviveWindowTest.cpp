/*
 * Follows the revive window through the life of a video request, from offer to accept, then ready,
 * watched, dismissed or failed. Accepting sends playVedio to the host and starts a countdown; the
 * host's answers arrive through HostBridge::DeliverCallback, or in test mode the window simulates
 * them. Each outcome is read from which of the six buttons show, the title and the countdown text.
 * Times are measured from the latest Accept, so At must follow it.
 */
#include "game/host/UIShowVedioWindow.h"

#include <gtest/gtest.h>

#include <array>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Prefabs.h"
#include "engine/ui/Text.h"
#include "game/common/GameSetting.h"
#include "game/host/DesktopHostBridge.h"
#include "game/host/HostBridge.h"
#include "support/WorldFixture.h"

namespace wf {
namespace {

// The window alone: its labels and six buttons, hidden until the hero's first death shows it.
class ReviveWindowTest : public test::WorldFixture {
 protected:
  void SetUp() override {
    WorldFixture::SetUp();
    GameSetting::Reset();
    auto bridge = std::make_unique<DesktopHostBridge>(false);
    // The raw pointer is taken before the move, because Install takes ownership and leaves
    // `bridge` empty. It may be used only until TearDown removes the bridge.
    host_ = bridge.get();
    HostBridge::Install(std::move(bridge));
    eng::GameObject& root =
        eng::Prefabs::Build(UIShowVedioWindow::kObjectName, [this](eng::GameObject& r) {
          window_ = &r.AddComponent<UIShowVedioWindow>();
          window_->count_text =
              &eng::GameObject::Create("count", &r.transform()).AddComponent<eng::Text>();
          window_->title_text =
              &eng::GameObject::Create("title", &r.transform()).AddComponent<eng::Text>();
          for (int i = 0; i < UIShowVedioWindow::kButtons; ++i) {
            window_->btns[i] = &eng::GameObject::Create("btn_" + std::to_string(i), &r.transform());
          }
        });
    // Hidden at first as in the game, so that Show is what triggers the offer.
    root.SetActive(false);
    // Read again from the returned root, so the tests do not rely on it being the same object the
    // builder filled.
    window_ = root.GetComponent<UIShowVedioWindow>();
  }
  void TearDown() override {
    HostBridge::Install(nullptr);
    GameSetting::Reset();
    WorldFixture::TearDown();
  }

  UIShowVedioWindow& Show() {
    window_->gameObject().SetActive(true);
    return *window_;
  }
  // Which of the six buttons show, as "1" and "0".
  std::string Buttons() const {
    std::string shown;
    // activeSelf reads each button's own flag, whatever the window's state is. The position in the
    // text is the index in btns, so "001000" means that only btns[2] shows.
    for (const auto& b : window_->btns) shown += b->activeSelf() ? '1' : '0';
    return shown;
  }
  std::string Count() const { return window_->count_text->text(); }
  bool CountShown() const { return window_->count_text->gameObject().activeSelf(); }
  std::string Title() const { return window_->title_text->text(); }
  // Runs to `seconds` after the accept (which was at 0).
  void At(double seconds) {
    // Runs just the difference from the last call: At(1.01) and then At(2.01) runs one second
    // more. Calls must therefore go forward in time.
    RunSeconds(seconds - elapsed_);
    elapsed_ = seconds;
  }
  void Accept() {
    window_->OnOkClick();
    elapsed_ = 0;
  }

  UIShowVedioWindow* window_ = nullptr;
  DesktopHostBridge* host_ = nullptr;
  double elapsed_ = 0;
};

TEST_F(ReviveWindowTest, FirstShownItMakesTheOffer) {
  Show();
  EXPECT_EQ(UIShowVedioWindow::Instance(), window_);
  EXPECT_EQ(Buttons(), "110000");
  EXPECT_FALSE(CountShown());
  EXPECT_EQ(Title(), "Watching video Ads can revive");
  EXPECT_TRUE(LogHas("revive offer"));
}

TEST_F(ReviveWindowTest, InTestModeTheVideoIsSimulatedAndTheReviveButtonComesAfterFiveSeconds) {
  GameSetting::isTest = true;
  Show();
  Accept();
  // The count starts from five and takes its first step at once, so 4 shows straight after the
  // accept.
  EXPECT_EQ(Count(), "4");
  EXPECT_TRUE(CountShown());
  EXPECT_EQ(Buttons(), "000000");
  EXPECT_EQ(Title(), "Loading video……");
  EXPECT_TRUE(LogHas("host.send method=playVedio delivered=no"));
  At(1.01);
  EXPECT_EQ(Count(), "3");
  At(2.01);
  EXPECT_EQ(Count(), "2");
  // The simulated video is ready at two seconds, which freezes the count at 2; three seconds later
  // it counts as watched.
  EXPECT_TRUE(window_->isLoadVedioSeccess);
  At(4.9);
  EXPECT_EQ(Count(), "2");  // stopped: the video is ready
  EXPECT_EQ(Buttons(), "000000");
  At(5.05);
  EXPECT_EQ(Buttons(), "001000");
  EXPECT_EQ(Title(), "Video Ads completed.\n Revive now?");
  EXPECT_FALSE(CountShown());
  // Even with a bridge installed, test mode passes nothing on to it.
  EXPECT_TRUE(host_->received().empty());
}

TEST_F(ReviveWindowTest, WithNoAnswerTheCountdownFailsAfterThreeSeconds) {
  GameSetting::isTest = false;
  Show();
  Accept();
  EXPECT_EQ(host_->received().back(), "playVedio");
  At(2.01);
  EXPECT_EQ(Count(), "2");
  EXPECT_EQ(Buttons(), "000000");
  // The steps run 4 at 0 s, 3 at 1 s, 2 at 2 s and 1 at 3 s. Reaching 1 is the failure, so the
  // player waits three seconds and not five.
  At(3.01);
  EXPECT_EQ(Buttons(), "000100");
  EXPECT_EQ(Title(), "Sorry , Video Ads loading failed . Go to menu?");
  EXPECT_FALSE(CountShown());
  At(6);
  EXPECT_EQ(Count(), "1");  // the countdown ended there
  EXPECT_TRUE(LogHas("revive failed reason=countdown"));
}

TEST_F(ReviveWindowTest, ASecondAcceptWhileARequestRunsDoesNothing) {
  GameSetting::isTest = false;
  Show();
  Accept();
  At(1.01);
  window_->OnOkClick();
  // A second request would have put the count back to 4 and sent playVedio again.
  EXPECT_EQ(Count(), "3");
  EXPECT_EQ(host_->received().size(), 1u);
}

TEST_F(ReviveWindowTest, DismissedThenTryAgainCountsFromFiveAgainAtOnePace) {
  GameSetting::isTest = false;
  Show();
  Accept();
  At(0.5);
  HostBridge::DeliverCallback(UIShowVedioWindow::kObjectName, "ReliveFromJava", "false");
  EXPECT_EQ(Buttons(), "000011");
  EXPECT_EQ(Title(), "Video Ads dismissed, You can't revive,Try again?");
  // isClick blocks a second accept, so the dismissal has to clear it or the try again button would
  // do nothing.
  EXPECT_FALSE(window_->isClick);
  // The step of the first request was due at 1 s; it must not count this one down too.
  Accept();
  EXPECT_EQ(Count(), "4");
  EXPECT_EQ(Buttons(), "000000");
  At(0.7);
  // On the new clock the first request's step falls at 0.5 s. A leftover step would already show 3
  // here.
  EXPECT_EQ(Count(), "4");
  At(1.01);
  EXPECT_EQ(Count(), "3");
  At(2.01);
  EXPECT_EQ(Count(), "2");
  At(2.9);
  EXPECT_EQ(Buttons(), "000000");
  At(3.01);
  EXPECT_EQ(Buttons(), "000100");
  EXPECT_EQ(Count(), "1");
}

TEST_F(ReviveWindowTest, ReadyIsTheExactTextTrue) {
  GameSetting::isTest = false;
  Show();
  Accept();
  // The comparison respects case, so "TRUE" does not stop the countdown.
  HostBridge::DeliverCallback(UIShowVedioWindow::kObjectName, "LoadVedioSeccessFromJava", "TRUE");
  EXPECT_FALSE(window_->isLoadVedioSeccess);
  At(3.01);
  EXPECT_EQ(Buttons(), "000100");  // counted on and failed
}

TEST_F(ReviveWindowTest, AReadyVideoThatNeverEndsGivesTheTryAgainButtonsAfterATimeout) {
  GameSetting::isTest = false;
  Show();
  Accept();
  At(1.5);
  HostBridge::DeliverCallback(UIShowVedioWindow::kObjectName, "LoadVedioSeccessFromJava", "true");
  EXPECT_TRUE(LogHas("revive ready"));
  At(1.5 + UIShowVedioWindow::kReadyTimeout - 0.1);
  EXPECT_EQ(Buttons(), "000000");
  // One step had passed when the video became ready at 1.5 s, so the text stays at 3 from then on.
  EXPECT_EQ(Count(), "3");
  At(1.5 + UIShowVedioWindow::kReadyTimeout + 0.1);
  EXPECT_EQ(Buttons(), "000011");
  EXPECT_TRUE(window_->isClick == false);
  EXPECT_TRUE(LogHas("revive failed reason=timeout"));
}

TEST_F(ReviveWindowTest, WatchedShowsTheReviveButtonAndOtherAnswersChangeNothing) {
  GameSetting::isTest = false;
  Show();
  Accept();
  // An answer that is neither "true" nor "false" leaves the request running, as the next two
  // callbacks show.
  HostBridge::DeliverCallback(UIShowVedioWindow::kObjectName, "ReliveFromJava", "maybe");
  EXPECT_EQ(Buttons(), "000000");
  HostBridge::DeliverCallback(UIShowVedioWindow::kObjectName, "LoadVedioSeccessFromJava", "true");
  HostBridge::DeliverCallback(UIShowVedioWindow::kObjectName, "ReliveFromJava", "true");
  EXPECT_EQ(Buttons(), "001000");
  EXPECT_TRUE(LogHas("revive watched"));
  // Past the time limit of the ready video: a timer still alive would replace the revive button
  // with the try again pair.
  At(UIShowVedioWindow::kReadyTimeout + 1);
  EXPECT_EQ(Buttons(), "001000");  // the timeout went with the answer
}

}  // namespace
}  // namespace wf
