// The revive window of the play scene, "Canvas/UI/UIShowVedioWindow": Feng's portrait, the
// message, the countdown in a gold ring and the six buttons by their slots. Hidden until the
// hero's first death; the level controller shows it.

#include <array>
#include <functional>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/common/PlayHud.h"
#include "game/common/PlayParts.h"
#include "game/host/UIShowVedioWindow.h"
#include "game/level/GameManager.h"
#include "game/ui/MenuWidgets.h"
#include "game/ui/SceneUi.h"

namespace wf {
namespace {

constexpr eng::Vec2 kPanel{500, 320};
constexpr eng::Vec2 kPair{200, 60};
constexpr eng::Vec2 kSingle{220, 60};
constexpr float kButtonsY = -105;
constexpr float kPairX = 115;
constexpr eng::Color kDimmer{0, 0, 0, 0.6f};
constexpr eng::Color kInk{0.14f, 0.09f, 0.06f, 1};
constexpr eng::Color kCountRed{0.70f, 0.16f, 0.10f, 1};

// The level controller takes the revive; the log says so once it did.
void Revive() {
  GameManager* level = GameManager::Instance();
  if (!level) return;
  level->OnReliveClick();
  if (level->isVedio) eng::log::Event("revive used");
}

std::function<void()> OnWindow(void (UIShowVedioWindow::*handler)()) {
  return [handler] {
    if (UIShowVedioWindow* window = UIShowVedioWindow::Instance()) (window->*handler)();
  };
}

struct Slot {
  const char* name;
  const char* caption;
  float x;
  eng::Vec2 size;
};
// By slot: accept, decline, revive now, menu, try again, decline.
constexpr std::array<Slot, UIShowVedioWindow::kButtons> kSlots{{
    {"btn_watch", "Watch", -kPairX, kPair},
    {"btn_decline", "No thanks", kPairX, kPair},
    {"btn_revive", "Revive", 0, kSingle},
    {"btn_menu", "Menu", 0, kSingle},
    {"btn_retry", "Try again", -kPairX, kPair},
    {"btn_leave", "Menu", kPairX, kPair},
}};

std::function<void()> SlotAction(int slot) {
  switch (slot) {
    case 0:
    case 4:
      return OnWindow(&UIShowVedioWindow::OnOkClick);
    case 2:
      return Revive;
    default:
      return OnWindow(&UIShowVedioWindow::OnNoClick);
  }
}

void BuildReviveWindow() {
  eng::Transform& ui = PlayHud::Require(PlayHud::kUi).transform();
  eng::GameObject& root = SceneUi::Layer(PlayHud::kReviveWindow, ui);
  root.SetActive(false);  // the window wakes when it is first shown, wired by then
  SceneUi::Backdrop("dimmer", root.transform(), kDimmer);
  eng::Transform& panel =
      SceneUi::Picture("panel", root.transform(), {{0.5f, 0.5f}, {}, kPanel}, "Sprites/UI/panel")
          .transform();
  SceneUi::Picture("portrait", panel, {{0.5f, 0.5f}, {-180, 78}, {100, 100}},
                   "Sprites/UI/portrait_hero");
  auto& window = root.AddComponent<UIShowVedioWindow>();
  window.title_text = &SceneUi::Label("title_text", panel, {{0.5f, 0.5f}, {55, 78}, {330, 100}}, "",
                                      22, eng::TextAnchor::MiddleCenter, kInk);
  window.count_text = &SceneUi::Label("count_text", panel, {{0.5f, 0.5f}, {0, -14}, {84, 84}}, "5",
                                      44, eng::TextAnchor::MiddleCenter, kCountRed);
  SceneUi::Picture("ring", window.count_text->transform(), {{0.5f, 0.5f}, {}, {84, 84}},
                   "Sprites/UI/btn_skill");
  for (int slot = 0; slot < UIShowVedioWindow::kButtons; ++slot) {
    const Slot& s = kSlots[static_cast<size_t>(slot)];
    window.btns[static_cast<size_t>(slot)] =
        &MenuWidgets::Button(s.name, panel, {{0.5f, 0.5f}, {s.x, kButtonsY}, s.size}, s.caption,
                             SlotAction(slot))
             .gameObject();
  }
}

const bool registered =
    PlayParts::Register(PlayPart::ReviveWindow, "revive window", BuildReviveWindow);

}  // namespace
}  // namespace wf
