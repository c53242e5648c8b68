/*
 * Plays the host's part on the desktop: Receive maps a message name to an overlay page, and the
 * page's outcome goes back through Answer. Current finds or builds the object that carries the
 * pages. The video runs as a routine that reports ready, shows the advert, counts it down and
 * reports the end, unless SkipAdvert stops it first. advertBar_ and advertCount_ refer into the
 * open advert page and are reset with it. Opening a page first closes an earlier one of the same
 * name.
 */
#include "game/host/desktop/DesktopHost.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/host/HostBridge.h"
#include "game/host/MessageToJava.h"
#include "game/host/desktop/HostOverlay.h"

namespace wf {
namespace {

constexpr const char* kAdvertPage = "advert";
constexpr const char* kExitPage = "exit";
constexpr const char* kMorePage = "more";
constexpr eng::Color kInk{0.14f, 0.09f, 0.06f, 1};
constexpr eng::Color kLacquer{0.62f, 0.16f, 0.12f, 1};
constexpr eng::Color kBarBack{0.16f, 0.12f, 0.10f, 1};
constexpr eng::Color kBarFill{0.86f, 0.64f, 0.22f, 1};
constexpr eng::Vec2 kButton{170, 60};

// The games of the "more games" page: the studio's own, made up for the page.
struct OtherGame {
  const char* portrait;
  const char* name;
  const char* line;
};
constexpr OtherGame kOtherGames[] = {
    {"Sprites/UI/portrait_2002", "Crane Dance", "A rhythm game of kicks and feathers."},
    {"Sprites/UI/portrait_2003", "Temple of Echoes", "Find the monk's lost bells by sound."},
    {"Sprites/UI/portrait_2004", "Lotus Court", "Run the palace kitchens before the feast."},
};

// The seconds left of the advert, rounded up.
std::string RewardIn(float seconds) {
  // 4.2 seconds left reads "Reward in 5 s"; fmax holds a last frame that overshoots below zero at
  // 0.
  return "Reward in " + std::to_string(static_cast<int>(std::ceil(std::fmax(seconds, 0)))) + " s";
}

}  // namespace

// Names not listed here are ignored without an answer; both more-games messages open the same
// page.
void DesktopHost::Receive(const std::string& methodName) {
  if (methodName == MessageToJava::kPlayVedio) {
    Current().PlayVideo();
  } else if (methodName == MessageToJava::kExit) {
    Current().ConfirmExit();
  } else if (methodName == MessageToJava::kMoreGame || methodName == MessageToJava::kMoreGame2) {
    Current().ShowMorePage();
  }
}

DesktopHost& DesktopHost::Current() {
  // Reusing the object by name keeps open pages and the running video reachable from one message
  // to the next.
  if (eng::GameObject* found = eng::GameObject::Find(kObjectName)) {
    if (auto* host = found->GetComponent<DesktopHost>()) return *host;
  }
  eng::GameObject& root = eng::GameObject::Create(kObjectName);
  eng::RectTransform::Of(root);
  root.AddComponent<eng::Canvas>().setSortingOrder(HostOverlay::kSortingOrder);
  return root.AddComponent<DesktopHost>();
}

void DesktopHost::Close(const char* page) {
  // Goes by name over the direct children, so it does nothing when the page is not open.
  for (eng::Transform* child : transform().children()) {
    if (child->gameObject().name() == page) gameObject().world().Destroy(child->gameObject());
  }
}

void DesktopHost::Answer(const char* object, const char* method, const std::string& arg) {
  HostBridge::DeliverCallback(object, method, arg);
}

// ---- the rewarded video ---------------------------------------------------------------------

void DesktopHost::PlayVideo() {
  // Without this an earlier run would go on and answer the revive window a second time.
  if (video_) StopRoutine(video_);
  CloseAdvert();
  video_ = StartRoutine(RunVideo());
}

eng::Routine DesktopHost::RunVideo() {
  // Unscaled time keeps the video going while the game's time scale is slowed or zero.
  co_await eng::WaitUnscaledSeconds(kVideoLoadSeconds);
  Answer(kReviveWindow, "LoadVedioSeccessFromJava", "true");
  ShowAdvert();
  advertLeft_ = kAdvertSeconds;
  while (advertLeft_ > 0) {
    co_await eng::NextFrame();
    advertLeft_ -= eng::Time::unscaledDeltaTime();
    // The bar grows as the time shrinks: with a quarter of kAdvertSeconds left it is filled to
    // 0.75.
    if (advertBar_) advertBar_->SetFillAmount(1 - std::fmax(advertLeft_, 0) / kAdvertSeconds);
    if (advertCount_) advertCount_->setText(RewardIn(advertLeft_));
  }
  CloseAdvert();
  Answer(kReviveWindow, "ReliveFromJava", "true");
}

void DesktopHost::ShowAdvert() {
  eng::Transform& panel = HostOverlay::Page(transform(), kAdvertPage, {520, 340});
  HostOverlay::Label(panel, "sponsor", {0.5f, 1}, {0, -34}, {460, 24}, "ADVERT", 16, kLacquer);
  HostOverlay::Picture(panel, "logo", {0.5f, 1}, {0, -104}, {320, 110}, "Sprites/UI/title");
  HostOverlay::Label(panel, "tagline", {0.5f, 0.5f}, {0, -18}, {460, 60},
                     "The Lotus Palace awaits.\nFour stages, four bosses, one fist.", 20, kInk);
  // The back is 4 units larger than the fill both ways and placed at the same point, which leaves
  // it as a rim.
  HostOverlay::Picture(panel, "bar", {0.5f, 0}, {0, 92}, {404, 18}, "").SetColor(kBarBack);
  eng::Image& fill = HostOverlay::Picture(panel, "fill", {0.5f, 0}, {0, 92}, {400, 14}, "");
  fill.SetColor(kBarFill);
  fill.setFillMethod(eng::FillMethod::Horizontal);
  fill.SetFillAmount(0);
  // RunVideo updates the bar and the counter through these members each frame, and checks them for
  // null because CloseAdvert resets them.
  advertBar_ = &fill;
  advertCount_ =
      &HostOverlay::Label(panel, "count", {0, 0}, {150, 46}, {220, 40}, RewardIn(kAdvertSeconds),
                          20, kInk, eng::TextAnchor::MiddleLeft);
  HostOverlay::Button(panel, "btn_skip", {1, 0}, {-110, 46}, kButton, "Skip",
                      [this] { SkipAdvert(); });
}

void DesktopHost::CloseAdvert() {
  Close(kAdvertPage);
  advertBar_.reset();
  advertCount_.reset();
}

void DesktopHost::SkipAdvert() {
  // The routine is stopped before the answer, so "false" is not followed by its "true".
  if (video_) StopRoutine(video_);
  video_.reset();
  CloseAdvert();
  Answer(kReviveWindow, "ReliveFromJava", "false");
}

// ---- the exit confirmation ------------------------------------------------------------------

void DesktopHost::ConfirmExit() {
  Close(kExitPage);
  eng::Transform& panel = HostOverlay::Page(transform(), kExitPage, {420, 240});
  HostOverlay::Label(panel, "question", {0.5f, 1}, {0, -70}, {360, 60}, "Leave Windfist?", 30,
                     kInk);
  HostOverlay::Label(panel, "note", {0.5f, 0.5f}, {0, 4}, {360, 30}, "Your progress is saved.", 18,
                     kInk);
  // Offsets of -95 and 95 put the buttons 190 apart, 20 more than their width of 170.
  HostOverlay::Button(panel, "btn_leave", {0.5f, 0}, {-95, 56}, kButton, "Leave",
                      [this] { Leave(); });
  HostOverlay::Button(panel, "btn_stay", {0.5f, 0}, {95, 56}, kButton, "Stay", [this] { Stay(); });
}

// The choice is only passed on to kStartScene, which has to act on it; Stay sends no answer at
// all.
void DesktopHost::Leave() {
  Close(kExitPage);
  Answer(kStartScene, "ExitFromJava", "leave");
}

void DesktopHost::Stay() {
  Close(kExitPage);
}

// ---- the other-games page -------------------------------------------------------------------

void DesktopHost::ShowMorePage() {
  Close(kMorePage);
  eng::Transform& panel = HostOverlay::Page(transform(), kMorePage, {560, 380});
  HostOverlay::Label(panel, "title", {0.5f, 1}, {0, -42}, {480, 40}, "More from the valley", 28,
                     kInk);
  // Rows sit at -100, -176 and -252; the step of 76 leaves 12 units between icons 64 high. A
  // fourth row would be at -328, 52 above the bottom of the 380 high page, where the Close button
  // is.
  float y = -100;
  for (const OtherGame& game : kOtherGames) {
    HostOverlay::Picture(panel, std::string("icon_") + game.name, {0, 1}, {84, y}, {64, 64},
                         game.portrait);
    HostOverlay::Label(panel, std::string("name_") + game.name, {0, 1}, {300, y + 12}, {360, 28},
                       game.name, 22, kLacquer, eng::TextAnchor::MiddleLeft);
    HostOverlay::Label(panel, std::string("line_") + game.name, {0, 1}, {300, y - 14}, {360, 24},
                       game.line, 16, kInk, eng::TextAnchor::MiddleLeft);
    y -= 76;
  }
  HostOverlay::Button(panel, "btn_close", {0.5f, 0}, {0, 44}, kButton, "Close",
                      [this] { CloseMorePage(); });
}

void DesktopHost::CloseMorePage() {
  Close(kMorePage);
}

}  // namespace wf
