// The frame of the knapsack screen, "Canvas/UI/Knapsack", with the purse and the close button,
// and the bag button "Canvas/UI/btn_Shop" that opens it, where picked-up potions fly. The
// knapsack's pages come with the knapsack itself.

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/common/PlayHud.h"
#include "game/common/PlayParts.h"
#include "game/level/GameManager.h"
#include "game/ui/HudActions.h"
#include "game/ui/SceneUi.h"

namespace wf {
namespace {

void BuildKnapsackFrame() {
  eng::Transform& ui = PlayHud::Require(PlayHud::kUi).transform();
  eng::GameObject& knapsack = SceneUi::Layer(PlayHud::kKnapsack, ui);
  eng::Transform& panel = SceneUi::Dialog(knapsack, {520, 380}, "Knapsack");
  SceneUi::Picture("coin_icon", panel, {{0.5f, 0.5f}, {-40, 0}, {36, 36}}, "Sprites/UI/coin_icon");
  SceneUi::Label(PlayHud::kKnapsackCoins, panel, {{0.5f, 0.5f}, {30, 0}, {100, 36}}, "0", 26,
                 eng::TextAnchor::MiddleLeft, SceneUi::kParchmentInk);
  SceneUi::Button("btn_close", panel, {{1, 1}, {-30, -30}, {56, 56}}, "Sprites/UI/btn_close", "",
                  HudActions::Then(HudActions::OnManager(&GameManager::OnCloseKnapsackClick),
                                   HudActions::ShowObject(knapsack, false)));
  SceneUi::Button(PlayHud::kShopButton, ui, {{1, 1}, {-112, -40}, {64, 64}}, "Sprites/UI/btn_bag",
                  "",
                  HudActions::Then(HudActions::OnManager(&GameManager::OnOpenKnapsackClick),
                                   HudActions::ShowObject(knapsack, true)));
  knapsack.SetActive(false);
}

const bool registered =
    PlayParts::Register(PlayPart::KnapsackFrame, "knapsack frame", BuildKnapsackFrame);

}  // namespace
}  // namespace wf
