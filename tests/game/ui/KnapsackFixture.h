#pragma once

#include <gtest/gtest.h>

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiPath.h"
#include "game/hero/HeroFixture.h"
#include "game/level/GameManager.h"
#include "game/ui/AttrWindow2D.h"
#include "game/ui/ShortCutController.h"
#include "game/ui/UIDialogue.h"
#include "game/ui/UIKnapsack.h"
#include "game/ui/UIPackGrid.h"
#include "game/ui/UIPackItem.h"
#include "game/ui/UIPackWindow.h"

namespace wf::testing {

// The play scene of a level with its knapsack, driven as a finger drives it: objects pressed by
// their path, frames of 0.02 s. The player's documents are written before the level starts.
class KnapsackFixture : public HeroFixture {
 protected:
  static constexpr const char* kPanel = "Canvas/UI/Knapsack/panel/";
  static constexpr const char* kQuickRow = "Canvas/UI/fightGameObject/ShortCut/";

  // The hero's record with this many coins and these stats.
  void HeroRecord(int money, int hp = 200, int mp = 100, int atk = 10, int def = 5) {
    WriteSaved("HeroInfo", "<Infos><Info hp=\"" + std::to_string(hp) + "\" mp=\"" +
                               std::to_string(mp) + "\" atk=\"" + std::to_string(atk) +
                               "\" def=\"" + std::to_string(def) +
                               "\" CHM=\"10\" CMM=\"10\" CAM=\"30\" CDM=\"50\" money=\"" +
                               std::to_string(money) + "\" /></Infos>");
  }
  // The eleven slots of "KnapsackInfo", all empty but those given as (slot, potion, count).
  struct Stack {
    int slot;
    int potion;
    int count;
  };
  void Slots(std::initializer_list<Stack> stacks) {
    std::string rows;
    for (int id = 0; id <= 10; ++id) {
      int potion = 0;
      int count = 0;
      for (const Stack& s : stacks) {
        if (s.slot == id) {
          potion = s.potion;
          count = s.count;
        }
      }
      rows += "<grid id=\"" + std::to_string(id) + "\" childId=\"" + std::to_string(potion) +
              "\" count=\"" + std::to_string(count) + "\" />";
    }
    WriteSaved("KnapsackInfo", "<Infos>" + rows + "</Infos>");
  }

  // Ends the scene of the previous case of a table, whose end saves its slots, before the
  // next case writes its documents.
  void NextCase() { world().Clear(); }
  void StartKnapsackLevel(int level = 1) {
    StartLevel(level);
    Steps(2);  // the slots restore themselves, the shop builds the skill page
  }
  GameManager& Level() { return *GameManager::Instance(); }
  UIKnapsack& Knapsack() { return *UIKnapsack::Instance(); }
  AttrWindow2D& Attr() { return *AttrWindow2D::Instance(); }
  UIPackWindow& Pack() { return *UIPackWindow::Instance(); }
  UIPackGrid& Grid(int id) {
    for (auto& slot : Pack().packGrids) {
      if (slot && slot->id == id) return *slot;
    }
    throw std::runtime_error("no slot " + std::to_string(id));
  }
  // The path of a slot and of the icon on it.
  static std::string SlotPath(int id) {
    return (id >= UIPackGrid::kFirstQuickSlot ? std::string(kQuickRow)
                                              : std::string(kPanel) + "packWindow/") +
           "grid" + std::to_string(id);
  }
  static std::string IconPath(int id) { return SlotPath(id) + "/" + UIPackItem::kCloneName; }
  // Icons shown on a slot now.
  int IconsOn(int id) {
    int n = 0;
    for (eng::Transform* child : Grid(id).transform().children()) {
      if (child->gameObject().GetComponent<UIPackItem>() && !child->gameObject().destroyRequested())
        ++n;
    }
    return n;
  }

  // The knapsack opened by its button, slid fully in, on a page ("tab_pack" ...).
  void OpenKnapsack(const std::string& tab = "") {
    TapPath("Canvas/UI/btn_Shop");
    Steps(20);
    if (!tab.empty()) TapPath(std::string(kPanel) + tab);
  }

  eng::Vec2 Centre(const std::string& path) {
    std::string why;
    auto at = eng::UiPath::Centre(path, &why);
    if (!at) ADD_FAILURE() << path << ": " << why;
    return at.value_or(eng::Vec2{});
  }
  void PointerFrame(eng::Input::PointerAction action, eng::Vec2 at) {
    eng::Input::BeginFrame();
    eng::Input::PointerEvent(action, at);
    world().Tick(kStep);
  }
  void Down(const std::string& path) {
    PointerFrame(eng::Input::PointerAction::Down, Centre(path));
  }
  void Up(const std::string& path) { PointerFrame(eng::Input::PointerAction::Up, Centre(path)); }
  void UpAt(eng::Vec2 at) { PointerFrame(eng::Input::PointerAction::Up, at); }
  void MoveTo(eng::Vec2 at) { PointerFrame(eng::Input::PointerAction::Move, at); }
  void TapPath(const std::string& path) {
    Down(path);
    Up(path);
  }
  // No pointer event, one frame (a held pointer stays where it is).
  void Hold(int frames) {
    for (int i = 0; i < frames; ++i) {
      eng::Input::BeginFrame();
      world().Tick(kStep);
    }
  }
  // Presses the icon of a slot, holds it five frames so it lifts, drags it a little off and
  // holds on while the knapsack slides away.
  void LiftAndDrag(int slot) {
    const eng::Vec2 at = Centre(IconPath(slot));
    PointerFrame(eng::Input::PointerAction::Down, at);
    Hold(UIPackItem::kDragFrames);
    MoveTo({at.x, at.y + 0.08f});
    Hold(kSlideFrames);
  }
  static constexpr int kSlideFrames = 20;
  // Normalised view points of the fight screen where nothing takes a drop.
  static constexpr eng::Vec2 kEmptyScreen{0.5f, 0.45f};

  std::string NoticeText() {
    UIDialogue* notice = UIDialogue::Instance();
    return notice && notice->tips ? notice->tips->text() : "";
  }
  eng::Color NoticeColor() { return UIDialogue::Instance()->tips->GetColor(); }
  static std::string TextOf(const eng::Ref<eng::Text>& text) { return text ? text->text() : ""; }
  // An attribute of the first row of a saved document ("" when absent).
  std::string SavedAttr(const std::string& doc, const std::string& attribute,
                        const std::string& row = "") {
    const std::string text = Saved(doc);
    size_t from = row.empty() ? 0 : text.find(row);
    if (from == std::string::npos) return "";
    const std::string key = " " + attribute + "=\"";
    size_t at = text.find(key, from);
    if (at == std::string::npos) return "";
    at += key.size();
    return text.substr(at, text.find('"', at) - at);
  }
};

}  // namespace wf::testing
