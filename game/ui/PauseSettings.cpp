// The pause panel's settings, a card beside its buttons: the sound and music switches
// (UIPauseManager) and the choice of a fixed or a following stick (ToggleJoy).

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "game/common/PlayButtonSound.h"
#include "game/common/PlayHud.h"
#include "game/common/PlayParts.h"
#include "game/ui/SceneUi.h"
#include "game/ui/ToggleJoy.h"
#include "game/ui/UIPauseManager.h"

namespace wf {
namespace {

constexpr eng::Vec2 kCard{300, 320};
// With the panel 360 wide and the card 300, the panel spans -350 to 10 and the card 20 to 320, so
// a gap of 10 stays between them. Changing either width means checking this number again.
constexpr float kSideBySide = 170;  // the panel's and the card's centres, left and right
constexpr eng::Vec2 kSwitch{104, 52};
constexpr eng::Vec2 kChoice{124, 46};
constexpr float kLabelX = -62;
constexpr float kSwitchX = 72;
constexpr eng::Color kInk = SceneUi::kParchmentInk;

// The label spans -132 to 8 and the switch 20 to 124, so a longer label has 12 pixels before it
// meets the switch.
eng::Button& Switch(const std::string& name, eng::Transform& card, const std::string& label,
                    float y) {
  SceneUi::Label(name + "_label", card, {{0.5f, 0.5f}, {kLabelX, y}, {140, 40}}, label, 24,
                 eng::TextAnchor::MiddleLeft, kInk);
  // The click handler is empty because the caller hands the button to UIPauseManager. The "on"
  // picture is just the one it is created with.
  return SceneUi::Button(name, card, {{0.5f, 0.5f}, {kSwitchX, y}, kSwitch}, "Sprites/UI/toggle_on",
                         "", [] {});
}

// A tab that shows its lit face while on; the group keeps one of the two on.
eng::Toggle& Choice(const std::string& name, eng::Transform& card, const std::string& caption,
                    float x, float y, eng::ToggleGroup& group) {
  eng::Image& face =
      SceneUi::Picture(name, card, {{0.5f, 0.5f}, {x, y}, kChoice}, "Sprites/UI/tab");
  eng::Toggle& toggle = face.gameObject().AddComponent<eng::Toggle>();
  face.gameObject().AddComponent<PlayButtonSound>();
  // Created before the caption so that the text lies over the lit face, and closed to touches so
  // that they go to the face with the toggle.
  eng::Image& lit =
      SceneUi::Picture("on", face.transform(), {{0.5f, 0.5f}, {}, kChoice}, "Sprites/UI/tab_on");
  lit.setRaycastTarget(false);
  toggle.setGraphic(&lit);
  toggle.setGroup(&group);
  SceneUi::Inked(SceneUi::Label("caption", face.transform(), {{0.5f, 0.5f}, {0, 3}, kChoice},
                                caption, 20, eng::TextAnchor::MiddleCenter, SceneUi::kHudWhite));
  return toggle;
}

void BuildPauseSettings() {
  // The pause panel has to be built before this part, as both its layer and the "panel" dialog
  // inside are looked up by path.
  eng::GameObject& pause = PlayHud::Require(PlayHud::kPausePanelPath);
  eng::GameObject& buttons = PlayHud::Require(std::string(PlayHud::kPausePanelPath) + "/panel");
  // The dialog was built in the centre; it moves left to make room for the card.
  eng::RectTransform::Of(buttons).setAnchoredPosition({-kSideBySide, 0});
  // The card is a child of the pause layer, so it appears and disappears with the panel and needs
  // no showing or hiding of its own.
  eng::Image& cardImage = SceneUi::Picture(
      "settings", pause.transform(), {{0.5f, 0.5f}, {kSideBySide, 0}, kCard}, "Sprites/UI/panel");
  eng::Transform& card = cardImage.transform();
  SceneUi::Label("title", card, {{0.5f, 1}, {0, -40}, {kCard.x - 40, 44}}, "Settings", 30,
                 eng::TextAnchor::MiddleCenter, kInk);

  // The component is added first and gets its two buttons afterwards, so they are not yet set at
  // the moment it is created.
  auto& switches = card.gameObject().AddComponent<UIPauseManager>();
  switches.toggle_sound = &Switch("toggle_sound", card, "Sound", 62);
  switches.toggle_music = &Switch("toggle_music", card, "Music", 2);

  SceneUi::Label("stick_label", card, {{0.5f, 0.5f}, {0, -54}, {kCard.x - 40, 34}}, "Stick", 22,
                 eng::TextAnchor::MiddleCenter, kInk);
  auto& group = card.gameObject().AddComponent<eng::ToggleGroup>();
  auto& stick = card.gameObject().AddComponent<ToggleJoy>();
  // The index carries the meaning: 0 is the fixed stick and 1 the moving one, so the order must
  // match what ToggleJoy expects. At 68 either side of the centre and 124 wide, the tabs leave 12
  // between them and 20 to the card's edges.
  stick.toggles[0] = &Choice("toggle_fixed", card, "Fixed", -68, -100, group);
  stick.toggles[1] = &Choice("toggle_moving", card, "Moving", 68, -100, group);
}

// Registered as a part of its own, separate from the pause panel it extends, so the order in which
// parts are built matters here.
const bool registered =
    PlayParts::Register(PlayPart::PauseSettings, "pause settings", BuildPauseSettings);

}  // namespace
}  // namespace wf
