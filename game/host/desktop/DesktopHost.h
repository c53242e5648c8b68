#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace eng {
class Image;
class Text;
}  // namespace eng

namespace wf {

// The host application of the desktop build: it answers the game's notifications the way the
// Android host does, on pages of its own over the game, counting real time (the host runs
// whatever the game's clock does).
//
//   "playVedio"              the video is reported ready about a second later and a short advert
//                            plays; watched to its end, the host calls ReliveFromJava("true"),
//                            skipped, ReliveFromJava("false")
//   "exit"                   asks to confirm; leaving calls ExitFromJava
//   "moreGame", "moreGame2"  a small page of the game's own, closed by the player
//
// Every other notification needs no answer. The host lives in the current scene (its object
// goes with the scene), made when the first notification that needs a page arrives.
class DesktopHost : public eng::Component {
 public:
  static constexpr const char* kObjectName = "DesktopHost";
  // The game objects the host calls back, by name.
  static constexpr const char* kReviveWindow = "UIShowVedioWindow";
  static constexpr const char* kStartScene = "StartScene";
  static constexpr float kVideoLoadSeconds = 1;
  static constexpr float kAdvertSeconds = 5;

  // What the host does with one notification.
  static void Receive(const std::string& methodName);
  // The host of the current scene, made when missing.
  static DesktopHost& Current();

  void PlayVideo();
  void ConfirmExit();
  void ShowMorePage();

  // The pages' buttons.
  void SkipAdvert();
  void Leave();
  void Stay();
  void CloseMorePage();

 private:
  eng::Routine RunVideo();
  void ShowAdvert();
  void CloseAdvert();
  void Close(const char* page);
  void Answer(const char* object, const char* method, const std::string& arg);

  eng::RoutineHandle video_;
  eng::Ref<eng::Image> advertBar_;
  eng::Ref<eng::Text> advertCount_;
  float advertLeft_ = 0;
};

}  // namespace wf
