// The knapsack screen of the play scene, "Canvas/UI/Knapsack": a dimmed layer with the wide
// parchment panel, the four tabs, the close button, the hero's HP and MP, the purse, and the
// four pages; the knapsack button "Canvas/UI/btn_Shop" that opens it (where picked-up potions
// fly); and the quick-slot row of the fight screen, "Canvas/UI/fightGameObject/ShortCut".

#include <array>
#include <functional>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Prefabs.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/tween/TweenHolder.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/common/PlayHud.h"
#include "game/common/PlayParts.h"
#include "game/level/GameManager.h"
#include "game/ui/HudActions.h"
#include "game/ui/KnapsackPages.h"
#include "game/ui/SceneUi.h"
#include "game/ui/ShortCutController.h"
#include "game/ui/UIKnapsack.h"

namespace wf {
namespace {

using Place = SceneUi::Place;

constexpr eng::Vec2 kPanelSize{800, 452};
constexpr float kSlideSeconds = 0.35f;
constexpr eng::Vec2 kTabSize{150, 52};
// Heights are measured from the panel's centre, and its top edge is at 226. The tabs take 166 to
// 218, the status line about 123 to 157 and the pages -200 to 120, so a taller page or tab would
// run into the status line.
constexpr float kTabsY = 192;
constexpr float kStatusY = 140;
constexpr float kPagesY = -40;
constexpr const char* kPausePanelPath = "UI/pausePanel";

// A tab button's object name, its caption and the UIKnapsack method that its press calls.
struct Tab {
  const char* name;
  const char* caption;
  void (UIKnapsack::*turn)();
};

// In page order (UIKnapsack::Page).
constexpr std::array<Tab, UIKnapsack::kPages> kTabs{{
    {"tab_shop", "Shop", &UIKnapsack::OnTurnShopWindow},
    {"tab_skill", "Skills", &UIKnapsack::OnTurnSkillWindow},
    {"tab_attr", "Attributes", &UIKnapsack::OnTurnAttrWindow},
    {"tab_pack", "Pack", &UIKnapsack::OnTurnPackWindow},
}};
// The same order as kTabs: BuildScreen fills the pages by fixed index, so swapping names here
// would put a page's content under the wrong name.
constexpr std::array<const char*, UIKnapsack::kPages> kPageNames{"shopWindow", "skillWindow",
                                                                 "attrWindow", "packWindow"};

// Wraps a UIKnapsack method as a button callback. The Ref is copied into the callback and tested
// at each press, so a press does nothing once it yields null.
std::function<void()> OnKnapsack(const eng::Ref<UIKnapsack>& knapsack,
                                 void (UIKnapsack::*handler)()) {
  return [knapsack, handler] {
    if (UIKnapsack* screen = knapsack.get()) (screen->*handler)();
  };
}

void BuildTabs(eng::Transform& panel, UIKnapsack& knapsack) {
  const eng::Ref<UIKnapsack> self(&knapsack);
  for (int i = 0; i < UIKnapsack::kPages; ++i) {
    // The tabs stand 158 apart, at x -280, -122, 36 and 194. The last ends at 269, clear of the
    // close button, which starts at 338.
    const float x = -280 + (kTabSize.x + 8) * static_cast<float>(i);
    eng::Button& tab =
        SceneUi::Button(kTabs[i].name, panel, {{0.5f, 0.5f}, {x, kTabsY}, kTabSize},
                        UIKnapsack::kTabOff, kTabs[i].caption, OnKnapsack(self, kTabs[i].turn), 22);
    if (auto* caption = tab.gameObject().GetComponentAt<eng::Text>("caption"))
      caption->SetColor(SceneUi::kHudWhite);
    // Each tab starts with the kTabOff picture. Its image is stored at the page's index, so
    // UIKnapsack can reach the tab by page number.
    knapsack.tabs[i] = tab.gameObject().GetComponent<eng::Image>();
  }
  // The screen's own close comes first and the manager's second, the reverse of the open button's
  // order.
  SceneUi::Button("btn_close", panel, {{0.5f, 0.5f}, {366, 198}, {56, 56}}, "Sprites/UI/btn_close",
                  "",
                  HudActions::Then(OnKnapsack(self, &UIKnapsack::CloseKnapsack),
                                   HudActions::OnManager(&GameManager::OnCloseKnapsackClick)));
}

// The hero's HP and MP as the HUD shows them, and the purse.
void BuildStatus(eng::Transform& panel, UIKnapsack& knapsack) {
  // `x` is the left edge of the text, not its centre: the box is 140 wide and its centre is put at
  // x + 70. The HP text at -318 thus starts 5 past its icon, which ends at -323.
  auto value = [&](const std::string& name, float x, const std::string& text) -> eng::Text& {
    eng::Text& label =
        SceneUi::Label(name, panel, {{0.5f, 0.5f}, {x + 70, kStatusY}, {140, 34}}, text, 22,
                       eng::TextAnchor::MiddleLeft, SceneUi::kParchmentInk);
    label.setBold(true);
    label.setWrap(false);
    return label;
  };
  SceneUi::Picture("hp_icon", panel, {{0.5f, 0.5f}, {-340, kStatusY}, {34, 34}},
                   "Sprites/UI/attr_hp");
  knapsack.mHp_text = &value("mHp_text", -318, "0/0");
  SceneUi::Picture("mp_icon", panel, {{0.5f, 0.5f}, {-160, kStatusY}, {34, 34}},
                   "Sprites/UI/attr_mp");
  knapsack.mMp_text = &value("mMp_text", -138, "0/0");
  SceneUi::Picture("coin_icon", panel, {{0.5f, 0.5f}, {230, kStatusY}, {34, 34}},
                   "Sprites/UI/coin_icon");
  // No field of UIKnapsack is set for the purse, unlike HP and MP; the shared name from PlayHud
  // identifies this label.
  value(PlayHud::kKnapsackCoins, 252, "0");
}

void BuildScreen(eng::GameObject& root, ShortCutController& quickSlots) {
  eng::RectTransform::Of(root).Stretch();
  // Slides the root from kOutOfView to its place at zero in 0.35 seconds. It runs on unscaled
  // time, so a slowed or stopped game clock does not hold it up.
  root.AddComponent<eng::TweenHolder>(eng::TweenHolder::Description::LocalMoveTo({}, kSlideSeconds)
                                          .FromVector(UIKnapsack::kOutOfView)
                                          .Unscaled());
  auto& knapsack = root.AddComponent<UIKnapsack>();
  // Made before the panel, so it lies behind the panel and over the fight.
  SceneUi::Backdrop("dimmer", root.transform(), SceneUi::kDimmer);
  eng::Transform& panel =
      SceneUi::Picture("panel", root.transform(), {{0.5f, 0.5f}, {0, -6}, kPanelSize},
                       "Sprites/UI/panel_wide")
          .transform();
  BuildTabs(panel, knapsack);
  BuildStatus(panel, knapsack);
  std::array<eng::Transform*, UIKnapsack::kPages> pages{};
  for (int i = 0; i < UIKnapsack::kPages; ++i) {
    pages[i] =
        &SceneUi::Element(
             kPageNames[i], panel,
             {{0.5f, 0.5f}, {0, kPagesY}, {KnapsackPages::kPageWidth, KnapsackPages::kPageHeight}})
             .transform();
  }
  // The indexes follow UIKnapsack::Page, as in kTabs: shop, skills, attributes, pack. The page
  // objects are stored below in the same order, and none of them is hidden here.
  KnapsackPages::BuildShop(*pages[0]);
  KnapsackPages::BuildSkills(*pages[1]);
  KnapsackPages::BuildAttributes(*pages[2]);
  KnapsackPages::BuildPack(*pages[3], quickSlots);
  knapsack.shopWindow = &pages[0]->gameObject();
  knapsack.skillWindow = &pages[1]->gameObject();
  knapsack.attrWindow = &pages[2]->gameObject();
  knapsack.packWindow = &pages[3]->gameObject();
}

// The knapsack button sits under the pause panel, so a paused game cannot open the knapsack.
void BuildOpenButton(eng::Transform& ui) {
  eng::Button& open = SceneUi::Button(
      PlayHud::kShopButton, ui, {{1, 1}, {-112, -40}, {64, 64}}, "Sprites/UI/btn_bag", "",
      HudActions::Then(HudActions::OnManager(&GameManager::OnOpenKnapsackClick), [] {
        if (UIKnapsack* knapsack = UIKnapsack::Instance()) knapsack->PlayOpen();
      }));
  // Taking the pause panel's index pushes that panel one place up. With the panel at 3 and this
  // new button last, the button moves to 3 and the panel to 4, so it covers the button. Without a
  // pause panel the button stays last.
  if (eng::GameObject* pause = PlayHud::Find(kPausePanelPath))
    open.transform().SetSiblingIndex(pause->transform().GetSiblingIndex());
}

// The screen is made whole before any of its parts wakes, so each finds its widgets wired.
void BuildKnapsack() {
  eng::Transform& ui = PlayHud::Require(PlayHud::kUi).transform();
  // Built first because BuildPack copies this row's slots into the pack's list; a row built later
  // would be missing from it.
  ShortCutController& quickSlots =
      KnapsackPages::BuildQuickSlots(PlayHud::Require(PlayHud::kFightPath).transform());
  eng::Prefabs::Build(
      PlayHud::kKnapsack, [&](eng::GameObject& root) { BuildScreen(root, quickSlots); },
      ui.position(), {}, &ui);
  BuildOpenButton(ui);
}

// Registers the builder while static objects are set up, so no other code has to call into this
// file by name.
const bool registered = PlayParts::Register(PlayPart::Knapsack, "knapsack", BuildKnapsack);

}  // namespace
}  // namespace wf
