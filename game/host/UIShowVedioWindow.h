#pragma once

#include <array>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace eng {
class Text;
}

namespace wf {

// The revive offer after the hero's first death in a level: watching a video advert unlocks a
// revive. Accepting asks the host to play the video and counts down from 5 while it loads;
// the host answers through LoadVedioSeccessFromJava (ready or not) and ReliveFromJava (watched
// or dismissed). In test mode the host's answers are simulated.
//
// Buttons by slot: 0 accept and 1 decline (the offer), 2 revive now, 3 menu (the countdown ran
// out), 4 try again and 5 decline (the video was dismissed). Accept and try again call
// OnOkClick; the declines and the menu button call OnNoClick; the scene wires revive now to the
// level controller's OnReliveClick.
//
// The host addresses the window by its object's name (kObjectName).
class UIShowVedioWindow : public eng::Component {
 public:
  static constexpr const char* kObjectName = "UIShowVedioWindow";
  static constexpr int kButtons = 6;
  static constexpr int kStartCount = 5;
  // After the host said the video is ready: game seconds to wait for its end before the window
  // offers to try again, as if the video had been dismissed.
  static constexpr float kReadyTimeout = 30;

  static UIShowVedioWindow* Instance() { return instance_.get(); }

  // When the window is first shown: the offer.
  void Awake() override;

  // Starts a video request; nothing while one is under way.
  void OnOkClick();
  // Leaves the level for the main menu.
  void OnNoClick();
  // "true": the video is ready (the countdown stops); anything else: not ready.
  void LoadVedioSeccessFromJava(const std::string& key);
  // "true": watched, the revive button shows; "false": dismissed, try again or decline;
  // anything else is ignored.
  void ReliveFromJava(const std::string& key);
  // The simulated host of test mode: the video was watched.
  void OnMoniJava();

  bool isLoadVedioSeccess = false;
  bool isClick = false;
  eng::Ref<eng::Text> count_text;
  eng::Ref<eng::Text> title_text;
  int count = kStartCount;
  std::array<eng::ObjectRef, kButtons> btns;
  std::string title_defaul = "Watching video Ads can revive";
  std::string title_loading = "Loading video……";
  std::string title_loading_fail = "Sorry , Video Ads loading failed . Go to menu?";
  std::string title_seccess = "Video Ads completed.\n Revive now?";
  std::string title_fail = "Video Ads dismissed, You can't revive,Try again?";

 private:
  void OnCount();
  void OnReadyTimeout();
  void ShowDismissed();
  void ShowButton(int slot, bool show);
  void ShowCount(bool show);
  void SetTitle(const std::string& text);

  static inline eng::Ref<UIShowVedioWindow> instance_;
};

}  // namespace wf
