// The frame of the play scene's HUD and its fight layer: the canvas "Canvas" with its root
// "Canvas/UI", the fight HUD "Canvas/UI/fightGameObject" (the level's clock, the purse and the
// go arrows, shrinking away when the level ends), the notice over every screen, and the hiding
// of the whole HUD until the level controller shows it. The parts' order is in PlayParts.h.

#include "engine/core/GameObject.h"
#include "engine/core/Prefabs.h"
#include "engine/core/Transform.h"
#include "engine/tween/TweenHolder.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/common/PlayHud.h"
#include "game/common/PlayParts.h"
#include "game/ui/SceneUi.h"
#include "game/ui/UIDialogue.h"

namespace wf {
namespace {

constexpr float kGameUiSeconds = 0.4f;  // the fight HUD shrinking away when the level ends

void BuildHudRoot() {
  eng::GameObject& canvas = SceneUi::Canvas(PlayHud::kCanvas);
  SceneUi::Layer(PlayHud::kUi, canvas.transform());
}

void BuildFightHud() {
  eng::Transform& ui = PlayHud::Require(PlayHud::kUi).transform();
  eng::GameObject& fight = SceneUi::Layer(PlayHud::kFight, ui);
  eng::Transform& hud = fight.transform();
  SceneUi::Inked(SceneUi::Label(PlayHud::kCountdown, hud, {{0.5f, 1}, {0, -32}, {180, 48}}, "", 34,
                                eng::TextAnchor::MiddleCenter, SceneUi::kHudWhite));
  SceneUi::Picture("coin_icon", hud, {{1, 1}, {-236, -40}, {36, 36}}, "Sprites/UI/coin_icon");
  SceneUi::Inked(SceneUi::Label(PlayHud::kCoins, hud, {{1, 1}, {-170, -40}, {90, 36}}, "0", 24,
                                eng::TextAnchor::MiddleLeft, SceneUi::kHudWhite));
  eng::Image& ahead = SceneUi::Picture(PlayHud::kArrowAhead, hud, {{1, 0.5f}, {-90, 30}, {128, 88}},
                                       "Sprites/UI/arrow_right");
  eng::Image& behind = SceneUi::Picture(PlayHud::kArrowBehind, hud,
                                        {{0, 0.5f}, {90, 30}, {128, 88}}, "Sprites/UI/arrow_left");
  ahead.gameObject().SetActive(false);
  behind.gameObject().SetActive(false);
  fight.AddComponent<eng::TweenHolder>(
      eng::TweenHolder::Description::ScaleTo({0, 0, 0}, kGameUiSeconds).FromVector({1, 1, 1}));
}

// The notice pops up over every screen of the HUD.
void BuildNotice() {
  eng::Transform& ui = PlayHud::Require(PlayHud::kUi).transform();
  eng::Prefabs::Instantiate(UIDialogue::kTemplate, ui.position(), {}, &ui);
}

void HideHud() {
  PlayHud::Require(PlayHud::kFightPath).SetActive(false);  // the map start shows it
  PlayHud::Require(PlayHud::kUi).SetActive(false);  // the level controller shows it at creation
}

const bool registered = [] {
  PlayParts::Register(PlayPart::HudRoot, "HUD root", BuildHudRoot);
  PlayParts::Register(PlayPart::FightHud, "fight HUD", BuildFightHud);
  PlayParts::Register(PlayPart::Notice, "notice", BuildNotice);
  PlayParts::Register(PlayPart::HudHidden, "HUD hidden", HideHud);
  return true;
}();

}  // namespace
}  // namespace wf
