#include "game/ui/PadNotice.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/input/Gamepads.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/common/PlayerOptions.h"
#include "game/ui/SceneUi.h"

namespace wf {
namespace {

constexpr int kOverEverything = 50;  // the canvas's sorting order
// A slim strip along the top edge, centred: no screen keeps a control there (the knapsack's tabs
// begin just below it; the fight's clock and the pages' titles may sit under it for the moment
// it shows), where at the bottom it lay over the quick slots and the pages' Back and Done.
constexpr eng::Vec2 kBox{400, 26};
constexpr eng::Vec2 kAt{0, -14};
constexpr int kTextSize = 15;
constexpr eng::Color kInk{0.98f, 0.95f, 0.86f, 1};

PadNotice& Make() {
  eng::GameObject& canvas = SceneUi::Canvas(PadNotice::kName, kOverEverything);
  eng::World::Instance().DontDestroyOnLoad(canvas);
  eng::Image& box =
      SceneUi::Picture("box", canvas.transform(), {{0.5f, 1}, kAt, kBox}, "Sprites/UI/notice_box");
  box.setRaycastTarget(false);
  eng::Text& text =
      SceneUi::Label("text", box.transform(), {{0.5f, 0.5f}, {0, 0}, kBox - eng::Vec2{40, 2}}, "",
                     kTextSize, eng::TextAnchor::MiddleCenter, kInk);
  text.setBold(true);
  auto& notice = canvas.AddComponent<PadNotice>();
  notice.text = &text;
  notice.group = &canvas.AddComponent<eng::CanvasGroup>();
  return notice;
}

// Pads are told of wherever the player is; a pad's saved buttons are handed over as it comes.
const bool listening = [] {
  eng::Gamepads::onAdded().Bind([](const std::string& name) {
    PlayerOptions::EnsureLoaded();
    PadNotice::Tell("Gamepad connected: " + name);
  });
  eng::Gamepads::onRemoved().Bind(
      [](const std::string& name) { PadNotice::Tell("Gamepad disconnected: " + name); });
  return true;
}();

}  // namespace

void PadNotice::Tell(const std::string& words) {
  PadNotice* notice = instance_.get();
  if (!notice) {
    notice = &Make();
    instance_ = notice;
  }
  notice->Show(words);
}

void PadNotice::Show(const std::string& words) {
  if (text) text->setText(words);
  left_ = kSeconds;
  if (group) group->setAlpha(1);
  gameObject().SetActive(true);
}

void PadNotice::Update() {
  left_ -= eng::Time::unscaledDeltaTime();
  if (group) group->setAlpha(std::clamp(left_ / kFadeSeconds, 0.0f, 1.0f));
  if (left_ <= 0) gameObject().SetActive(false);
}

}  // namespace wf
