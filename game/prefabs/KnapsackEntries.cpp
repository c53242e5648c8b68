// The entry templates of the knapsack's pages: "Prefabs/UI/ShopItem" (a skill of the shop with
// its price and buy button), "Prefabs/UI/SkillItem" (a bought skill with its load button) and
// "Prefabs/UI/packItem" (the icon of a potion stack in a slot).

#include <string>

#include "engine/core/Prefabs.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/ui/SceneUi.h"
#include "game/ui/UIPackItem.h"
#include "game/ui/UIPackWindow.h"
#include "game/ui/UIShopItem2D.h"
#include "game/ui/UIShopWindow2D.h"
#include "game/ui/UISkillItem2D.h"
#include "game/ui/UISkillWindow2D.h"

namespace wf {
namespace {

using Place = SceneUi::Place;

constexpr eng::Vec2 kEntrySize{720, 92};
constexpr float kIconSize = 72;
constexpr eng::Color kInk = SceneUi::kParchmentInk;
constexpr eng::Color kSoftInk{0.42f, 0.3f, 0.18f, 1};
constexpr eng::Color kValueInk{0.55f, 0.16f, 0.1f, 1};
constexpr eng::Vec2 kButtonSize{150, 56};
constexpr eng::Vec2 kPotionSize{64, 64};

// Places along the entry, from its centre.
constexpr float kIconX = -312;
constexpr float kTextX = -262;  // left edge of the name and the numbers
constexpr float kNameY = 17;
constexpr float kNumbersY = -18;

eng::Text& Caption(const std::string& name, eng::Transform& parent, eng::Vec2 at, float width,
                   const std::string& text, int size, eng::Color color) {
  eng::Text& label =
      SceneUi::Label(name, parent, {{0.5f, 0.5f}, {at.x + width / 2, at.y}, {width, 30}}, text,
                     size, eng::TextAnchor::MiddleLeft, color);
  label.setWrap(false);
  return label;
}

// The parts both skill entries share: the strip, the icon, the name, the damage factor and the
// cooldown, each number after its caption.
struct SkillRow {
  eng::Image* icon;
  eng::Text* name;
  eng::Text* point;
  eng::Text* coolTime;
};

SkillRow BuildSkillRow(eng::GameObject& root) {
  eng::RectTransform::Of(root).SetSize(kEntrySize);
  root.AddComponent<eng::Image>("Sprites/UI/entry");
  eng::Transform& at = root.transform();
  SkillRow row{};
  row.icon = &SceneUi::Picture("icon", at, {{0.5f, 0.5f}, {kIconX, 0}, {kIconSize, kIconSize}},
                               "Sprites/UI/skill_empty");
  row.icon->setRaycastTarget(false);
  row.name = &Caption("name", at, {kTextX, kNameY}, 260, "", 26, kInk);
  row.name->setBold(true);
  Caption("pointCaption", at, {kTextX, kNumbersY}, 90, "Damage", 19, kSoftInk);
  row.point = &Caption("point", at, {kTextX + 90, kNumbersY}, 90, "", 21, kValueInk);
  row.point->setBold(true);
  Caption("coolCaption", at, {kTextX + 196, kNumbersY}, 100, "Cooldown", 19, kSoftInk);
  row.coolTime = &Caption("coolTime", at, {kTextX + 298, kNumbersY}, 34, "", 21, kValueInk);
  row.coolTime->setBold(true);
  row.coolTime->setAlignment(eng::TextAnchor::MiddleRight);  // the seconds hug their unit
  Caption("coolUnit", at, {kTextX + 336, kNumbersY}, 30, "s", 19, kSoftInk);
  return row;
}

void BuildShopItem(eng::GameObject& root) {
  const SkillRow row = BuildSkillRow(root);
  eng::Transform& at = root.transform();
  auto& item = root.AddComponent<UIShopItem2D>();
  item._icon = row.icon;
  item._name = row.name;
  item._point = row.point;
  item._coolTime = row.coolTime;
  SceneUi::Picture("coin", at, {{0.5f, 0.5f}, {110, 0}, {34, 34}}, "Sprites/UI/coin_icon")
      .setRaycastTarget(false);
  item._costMoney = &Caption("costMoney", at, {132, 0}, 90, "", 26, kInk);
  item._costMoney->setBold(true);
  eng::Ref<UIShopItem2D> self(&item);
  eng::Button& buy = SceneUi::Button("btn_buy", at, {{0.5f, 0.5f}, {270, 0}, kButtonSize},
                                     "Sprites/UI/button", UIShopItem2D::kBuyCaption, [self] {
                                       if (UIShopItem2D* entry = self.get()) entry->OnBuyClick();
                                     });
  item.buyCaption = buy.gameObject().GetComponentAt<eng::Text>("caption");
  if (item.buyCaption) item.buyCaption->SetColor(SceneUi::kHudWhite);
}

void BuildSkillItem(eng::GameObject& root) {
  const SkillRow row = BuildSkillRow(root);
  auto& item = root.AddComponent<UISkillItem2D>();
  item._icon = row.icon;
  item._name = row.name;
  item._point = row.point;
  item._coolTime = row.coolTime;
  eng::Ref<UISkillItem2D> self(&item);
  eng::Button& load =
      SceneUi::Button("btn_load", root.transform(), {{0.5f, 0.5f}, {270, 0}, kButtonSize},
                      item.sprite_laod, "", [self] {
                        if (UISkillItem2D* entry = self.get()) entry->OnLockClick();
                      });
  item.btn_load = &load;
  // The word sits right of the arrow drawn at the button's left.
  eng::Text& word = SceneUi::Label("caption", load.transform(), {{0.5f, 0.5f}, {22, 1}, {96, 40}},
                                   UISkillItem2D::kLoadCaption, 20, eng::TextAnchor::MiddleCenter,
                                   SceneUi::kHudWhite);
  word.setBold(true);
  word.setWrap(false);
  item.loadCaption = &word;
}

// The picture is the potion's, set when the icon is given its kind.
void BuildPackItem(eng::GameObject& root) {
  eng::RectTransform::Of(root).SetSize(kPotionSize);
  root.AddComponent<eng::Image>();
  root.AddComponent<UIPackItem>();
}

const bool registered = [] {
  eng::Prefabs::Register(UIShopWindow2D::kEntryTemplate, BuildShopItem);
  eng::Prefabs::Register(UISkillWindow2D::kEntryTemplate, BuildSkillItem);
  eng::Prefabs::Register(UIPackWindow::kIconTemplate, BuildPackItem);
  return true;
}();

}  // namespace
}  // namespace wf
