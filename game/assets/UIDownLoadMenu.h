#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Subscription.h"

namespace eng {
class Image;
class Text;
}  // namespace eng

namespace wf {

// The screen shown while the bundle manager (AssetsManager) checks, downloads and opens the
// asset bundles. It mirrors the manager's state in a fill bar and two texts, rotates a random
// hint, and once a second looks whether a check has ended with bundles still needed (no
// network, or downloads that failed): then it shows a dialog to retry or quit. When the manager
// reports every asset open, the screen opens the main menu: the scene change is the screen's.
class UIDownLoadMenu : public eng::Component {
 public:
  static constexpr const char* kTips = "Tips";  // the built-in "xml/Tips"
  static constexpr float kTipFirst = 1, kTipEvery = 3;
  static constexpr float kCheckFirst = 1, kCheckEvery = 1;
  static constexpr float kRelineDelay = 1;

  void Awake() override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;

  void ShowDialog();
  // The dialog's retry button: hides the dialog and checks again a second later.
  void ReLine();
  // The dialog's quit button: ends the program.
  void QuitApp();

  eng::Ref<eng::Text> packCountText;
  eng::Ref<eng::Text> progressText;
  eng::Ref<eng::Text> text_tip;
  eng::Ref<eng::Image> progressBar;
  std::vector<std::string> tipList;
  eng::ObjectRef dialogGameObj;

 private:
  void LoadTips();
  void CheckNetState();
  void RandTipShow();
  void WaitToReline();
  void OnDownLoadComplete();
  void ShowState();
  static void SetText(const eng::Ref<eng::Text>& text, const std::string& value);

  eng::Subscription complete_;
};

}  // namespace wf
