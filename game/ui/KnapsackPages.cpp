/*
 * Builds the widgets of the knapsack's four pages and the quick-slot row of the fight screen. Each
 * builder adds a window or controller component, creates the child widgets, stores references to
 * them in the component's fields and returns it. The quick-slot row has to exist before the pack
 * page, which copies the row's slots into its own list. The attribute buttons hold an eng::Ref to
 * their window and test it at each call.
 */
#include "game/ui/KnapsackPages.h"

#include <array>
#include <functional>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/Outline.h"
#include "engine/ui/Text.h"
#include "game/actors/Tags.h"
#include "game/common/PlayButtonSound.h"
#include "game/ui/AttrWindow2D.h"
#include "game/ui/PressHoldButton.h"
#include "game/ui/SceneUi.h"
#include "game/ui/ShortCutController.h"
#include "game/ui/UIPackGrid.h"
#include "game/ui/UIPackWindow.h"
#include "game/ui/UIShopWindow2D.h"
#include "game/ui/UISkillWindow2D.h"

namespace wf {
namespace {

using Place = SceneUi::Place;

constexpr eng::Color kInk = SceneUi::kParchmentInk;
constexpr eng::Color kSoftInk{0.42f, 0.3f, 0.18f, 1};
constexpr eng::Color kPendingInk{0.12f, 0.5f, 0.16f, 1};
constexpr eng::Color kPriceInk{0.6f, 0.14f, 0.1f, 1};
constexpr float kListSpacing = 8;
constexpr float kListPadding = 6;

// The inventory: two rows of four slots.
constexpr int kInventorySlots = 8;
constexpr int kSlotsPerRow = 4;
constexpr float kSlotSize = 96;
constexpr float kSlotStep = 108;
// The rows lie at y 78 and 78 - 108 = -30. The lower one ends at -78, which leaves room for the
// hint, whose box starts at -92.
constexpr float kFirstRowY = 78;
// The quick slots of the fight screen, ids 8 and on.
constexpr int kQuickSlots = 3;
constexpr float kQuickSlotSize = 56;
// Three slots span 2 * 66 + 56 = 188, which fits the row's width of 220.
constexpr float kQuickSlotStep = 66;
constexpr eng::Vec2 kQuickRowPlace{0, 40};
constexpr int kFirstPotionId = 3001;
constexpr int kLastPotionId = 3006;

eng::Text& Caption(const std::string& name, eng::Transform& parent, eng::Vec2 at, eng::Vec2 size,
                   const std::string& text, int fontSize, eng::Color color,
                   eng::TextAnchor alignment = eng::TextAnchor::MiddleLeft) {
  eng::Text& label =
      SceneUi::Label(name, parent, {{0.5f, 0.5f}, at, size}, text, fontSize, alignment, color);
  label.setWrap(false);
  return label;
}

// A list that lines its entries up from the top of the page.
eng::GameObject& EntryList(const std::string& name, eng::Transform& page) {
  eng::GameObject& list = SceneUi::Layer(name, page);
  // The list is empty when built; the layout group places whatever entries are added to it later,
  // 8 apart.
  list.AddComponent<eng::LayoutGroup>(eng::LayoutGroup::Axis::Vertical, kListSpacing, kListPadding);
  return list;
}

// A slot picture with its stack number at the bottom right.
UIPackGrid& Slot(eng::Transform& parent, int id, eng::Vec2 at, float size, int numberSize) {
  eng::Image& picture = SceneUi::Picture("grid" + std::to_string(id), parent,
                                         {{0.5f, 0.5f}, at, {size, size}}, "Sprites/UI/slot");
  // The number's box scales with the slot and is placed by its centre from the bottom right
  // corner. For a 96 slot it is 57.6 x 32.64 with an inset of 9.6, so its centre is at -9.6 - 28.8
  // = -38.4 across and 5.76 + 16.32 = 22.08 up.
  const eng::Vec2 box{size * 0.6f, size * 0.34f};
  const float inset = size * 0.1f;
  eng::Text& number =
      SceneUi::Label(UIPackGrid::kNumberChild, picture.transform(),
                     {{1, 0}, {-inset - box.x / 2, inset * 0.6f + box.y / 2}, box}, "0", numberSize,
                     eng::TextAnchor::MiddleRight, SceneUi::kHudWhite);
  number.setBold(true);
  SceneUi::Inked(number);
  auto& slot = picture.gameObject().AddComponent<UIPackGrid>();
  slot.id = id;
  return slot;
}

// One attribute: its medallion, name, value, the pending points, the price and the plus
// button, which buys while held.
using AttrText = eng::Ref<eng::Text> AttrWindow2D::*;
// The member pointers let one loop build every row: buy is the window's method for the plus
// button, and value, pending and price name the window's fields that receive the row's texts.
struct AttrRow {
  const char* key;
  const char* caption;
  void (AttrWindow2D::*buy)();
  AttrText value;
  AttrText pending;
  AttrText price;
};

// Listed from the top row down. The table needs a full entry for each of the kStats places: a
// shorter list would still compile, but leave null names and pointers that BuildAttributes would
// use.
constexpr AttrRow kAttrRows[AttrWindow2D::kStats] = {
    {"hp", "HP", &AttrWindow2D::AddHPClick, &AttrWindow2D::_hp, &AttrWindow2D::addHp,
     &AttrWindow2D::costHPCoin},
    {"mp", "MP", &AttrWindow2D::AddMPClick, &AttrWindow2D::_mp, &AttrWindow2D::addMp,
     &AttrWindow2D::costMpCoin},
    {"atk", "ATK", &AttrWindow2D::AddAtkClick, &AttrWindow2D::_atk, &AttrWindow2D::addAtk,
     &AttrWindow2D::costAtkCoin},
    {"def", "DEF", &AttrWindow2D::AddDefClick, &AttrWindow2D::_def, &AttrWindow2D::addDef,
     &AttrWindow2D::costDefCoin},
};
// Four rows lie at y 100, 44, -12 and -68. The strips are 58 high and 56 apart, so neighbours
// overlap by 2.
constexpr float kAttrFirstY = 100;
constexpr float kAttrStep = 56;
// These x values serve both the headings on the page and the texts inside a strip. They line up
// because each strip is centred at x 0 of the page; moving the strips sideways would part them
// from their headings.
constexpr float kColumnValue = -120;
constexpr float kColumnPending = -10;
constexpr float kColumnPrice = 110;
constexpr float kColumnPlus = 290;

struct AttrTexts {
  eng::Text* value;
  eng::Text* pending;
  eng::Text* price;
};

// Builds one strip and returns its three changing texts. The caller stores them in the window, so
// `window` is needed here just for the plus button's callbacks.
AttrTexts BuildAttrRow(eng::Transform& page, const AttrRow& row, float y, AttrWindow2D& window) {
  eng::Image& strip = SceneUi::Picture(std::string("row_") + row.key, page,
                                       {{0.5f, 0.5f}, {0, y}, {720, 58}}, "Sprites/UI/entry_thin");
  strip.setRaycastTarget(false);
  eng::Transform& at = strip.transform();
  SceneUi::Picture("icon", at, {{0.5f, 0.5f}, {-320, 0}, {44, 44}},
                   std::string("Sprites/UI/attr_") + row.key)
      .setRaycastTarget(false);
  Caption("name", at, {-240, 0}, {90, 40}, row.caption, 24, kInk).setBold(true);
  AttrTexts texts{};
  texts.value = &Caption("value", at, {kColumnValue, 0}, {100, 40}, "0", 26, kInk,
                         eng::TextAnchor::MiddleCenter);
  texts.value->setBold(true);
  texts.pending = &Caption("pending", at, {kColumnPending, 0}, {90, 40}, "0", 24, kPendingInk,
                           eng::TextAnchor::MiddleCenter);
  texts.pending->setBold(true);
  SceneUi::Picture("coin", at, {{0.5f, 0.5f}, {kColumnPrice - 30, 0}, {30, 30}},
                   "Sprites/UI/coin_icon")
      .setRaycastTarget(false);
  texts.price = &Caption("price", at, {kColumnPrice + 28, 0}, {80, 40}, "-0", 24, kPriceInk);
  eng::Image& plusPicture =
      SceneUi::Picture(std::string("btn_add_") + row.key, at,
                       {{0.5f, 0.5f}, {kColumnPlus, 0}, {52, 52}}, "Sprites/UI/btn_plus");
  auto& plus = plusPicture.gameObject().AddComponent<PressHoldButton>();
  plusPicture.gameObject().AddComponent<PlayButtonSound>();
  eng::Ref<AttrWindow2D> owner(&window);
  // The handler is copied out of the row and the window is held by a Ref, so the callback depends
  // on nothing local to this function. If the Ref yields null, the press does nothing.
  plus.onPress = [owner, buy = row.buy] {
    if (AttrWindow2D* attributes = owner.get()) (attributes->*buy)();
  };
  // Release calls the same ExitBtn for each attribute, so it does not say which one was held.
  plus.onRelease = [owner] {
    if (AttrWindow2D* attributes = owner.get()) attributes->ExitBtn();
  };
  return texts;
}

}  // namespace

UIShopWindow2D& KnapsackPages::BuildShop(eng::Transform& page) {
  auto& shop = page.gameObject().AddComponent<UIShopWindow2D>();
  shop.layout = &EntryList("layout", page);
  return shop;
}

UISkillWindow2D& KnapsackPages::BuildSkills(eng::Transform& page) {
  auto& skills = page.gameObject().AddComponent<UISkillWindow2D>();
  skills.rect = &EntryList("rect", page);
  // The hint is made along with the list, and nothing here chooses between them; the window gets a
  // reference to each.
  eng::Text& hint = SceneUi::Label(
      "emptyHint", page, {{0.5f, 0.5f}, {0, 20}, {600, 120}},
      "No skills yet.\nBuy them in the shop, then load them onto\nthe skill buttons of the fight.",
      24, eng::TextAnchor::MiddleCenter, kSoftInk);
  skills.emptyHint = &hint.gameObject();
  return skills;
}

AttrWindow2D& KnapsackPages::BuildAttributes(eng::Transform& page) {
  // The component is added before its fields are filled, so the page must not be awake yet.
  // KnapsackScreen.cpp sees to that by building the screen through Prefabs.
  auto& window = page.gameObject().AddComponent<AttrWindow2D>();
  const float headerY = kAttrFirstY + 40;
  Caption("head_value", page, {kColumnValue, headerY}, {120, 24}, "Points", 18, kSoftInk,
          eng::TextAnchor::MiddleCenter);
  Caption("head_pending", page, {kColumnPending, headerY}, {120, 24}, "Pending", 18, kSoftInk,
          eng::TextAnchor::MiddleCenter);
  // Shifted by 10 to stand over the coin and the price together, which reach from x 65 to 178.
  Caption("head_price", page, {kColumnPrice + 10, headerY}, {140, 24}, "Price", 18, kSoftInk,
          eng::TextAnchor::MiddleCenter);
  for (int i = 0; i < AttrWindow2D::kStats; ++i) {
    const AttrRow& row = kAttrRows[i];
    const AttrTexts texts =
        BuildAttrRow(page, row, kAttrFirstY - kAttrStep * static_cast<float>(i), window);
    // The row's pointer is read first and then applied to the window: for the "hp" row this sets
    // window._hp, and the next two lines set addHp and costHPCoin.
    window.*row.value = texts.value;
    window.*row.pending = texts.pending;
    window.*row.price = texts.price;
  }
  eng::Ref<AttrWindow2D> owner(&window);
  // With four rows this is 100 - 224 - 12 = -136, one step and 12 more below the last row at -68.
  const float buttonsY = kAttrFirstY - kAttrStep * AttrWindow2D::kStats - 12;
  SceneUi::Button("btn_ok", page, {{0.5f, 0.5f}, {-110, buttonsY}, {180, 58}}, "Sprites/UI/button",
                  "OK", [owner] {
                    if (AttrWindow2D* attributes = owner.get()) attributes->OkClick();
                  });
  SceneUi::Button("btn_cancel", page, {{0.5f, 0.5f}, {110, buttonsY}, {180, 58}},
                  "Sprites/UI/button", "Cancel", [owner] {
                    if (AttrWindow2D* attributes = owner.get()) attributes->CancelClick();
                  });
  for (const char* name : {"btn_ok", "btn_cancel"}) {
    // Finds the caption by its path under the page, such as "btn_ok/caption"; a button without one
    // is skipped.
    if (auto* caption = page.gameObject().GetComponentAt<eng::Text>(std::string(name) + "/caption"))
      caption->SetColor(SceneUi::kHudWhite);
  }
  return window;
}

UIPackWindow& KnapsackPages::BuildPack(eng::Transform& page, ShortCutController& quickSlots) {
  auto& pack = page.gameObject().AddComponent<UIPackWindow>();
  // The names go in by rising id, so a potion's sprite is at its id minus 3001: 3001 is at index 0
  // and 3006 at index 5.
  for (int id = kFirstPotionId; id <= kLastPotionId; ++id)
    pack.drugSprites.push_back("Sprites/Items/" + std::to_string(id));
  for (int id = 0; id < kInventorySlots; ++id) {
    const int column = id % kSlotsPerRow;
    const int line = id / kSlotsPerRow;
    const eng::Vec2 at{(static_cast<float>(column) - (kSlotsPerRow - 1) * 0.5f) * kSlotStep,
                       kFirstRowY - kSlotStep * static_cast<float>(line)};
    UIPackGrid& slot = Slot(page, id, at, kSlotSize, 22);
    // `grids` holds the inventory slots alone, while `packGrids` also takes the quick slots below.
    pack.grids.emplace_back(&slot);
    pack.packGrids.emplace_back(&slot);
  }
  // Added after the eight inventory slots, so the quick slots take indexes 8 to 10 in packGrids,
  // in step with their ids. Filling the list in another order would break that match.
  for (const eng::Ref<UIPackGrid>& slot : quickSlots.packGrids) pack.packGrids.push_back(slot);
  SceneUi::Label("hint", page, {{0.5f, 0.5f}, {0, -122}, {700, 60}},
                 "Tap a potion to drink it. Hold it, then drag it\nonto a quick slot of the fight "
                 "screen.",
                 20, eng::TextAnchor::MiddleCenter, kSoftInk);
  return pack;
}

ShortCutController& KnapsackPages::BuildQuickSlots(eng::Transform& fight) {
  eng::GameObject& row = SceneUi::Element(ShortCutController::kObjectName, fight,
                                          {{0.5f, 0}, kQuickRowPlace, {220, 64}});
  auto& controller = row.AddComponent<ShortCutController>();
  for (int i = 0; i < kQuickSlots; ++i) {
    // Centres the three slots on the row, at x -66, 0 and 66.
    const eng::Vec2 at{(static_cast<float>(i) - (kQuickSlots - 1) * 0.5f) * kQuickSlotStep, 0};
    UIPackGrid& slot =
        Slot(row.transform(), UIPackGrid::kFirstQuickSlot + i, at, kQuickSlotSize, 17);
    // The inventory slots come from the same Slot function but do not get this tag, so it tells
    // the two kinds apart.
    slot.gameObject().setTag(Tags::ShortCut);
    controller.packGrids.emplace_back(&slot);
  }
  return controller;
}

}  // namespace wf
