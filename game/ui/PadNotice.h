#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace eng {
class CanvasGroup;
class Text;
}  // namespace eng

namespace wf {

// A gamepad plugged in or pulled out, told in a slim notice along the top edge of the screen on
// every screen of the game, for a couple of seconds ("Gamepad connected: ..."). The notice is
// made at the first such event and lives through scene loads; its clock is unscaled, so it goes
// on while the game is paused.
class PadNotice : public eng::Component {
 public:
  static constexpr const char* kName = "PadNotice";
  static constexpr float kSeconds = 2.5f;
  static constexpr float kFadeSeconds = 0.4f;

  // Shows the words in the notice, making it first when there is none.
  static void Tell(const std::string& words);

  void Update() override;

  eng::Ref<eng::Text> text;
  eng::Ref<eng::CanvasGroup> group;

 private:
  void Show(const std::string& words);

  static inline eng::Ref<PadNotice> instance_;
  float left_ = 0;  // seconds still shown
};

}  // namespace wf
