#pragma once

#include <array>
#include <optional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Subscription.h"
#include "game/common/PadActions.h"

namespace eng {
class Text;
class Transform;
}  // namespace eng

namespace wf {

// The gamepad's buttons, for the pad pressed or plugged in last: every action with its button.
// Choosing an action waits for the next button pressed on the pad, which then plays it (the
// action that had that button takes the chosen one's old button); Defaults puts the pad's
// buttons back. Each change is kept for pads of that name.
class PadBindingsPage : public eng::Component {
 public:
  static constexpr const char* kName = "PadButtons";

  static PadBindingsPage& Build(eng::Transform& parent);

  void Awake() override;
  void OnDestroy() override;
  void Open();
  void Close();
  // Waits for the pad's next button for `action`.
  void Listen(PadActions::Action action);
  void Defaults();
  void Refresh();

  std::array<eng::Ref<eng::Text>, PadActions::kCount> buttonTexts;
  eng::Ref<eng::Text> title;
  eng::Ref<eng::Text> status;

 private:
  void Bind(const std::string& pad, eng::Gamepads::Button button);

  std::optional<PadActions::Action> waiting_;
  eng::Subscription padAdded_;
  eng::Subscription padRemoved_;
};

}  // namespace wf
