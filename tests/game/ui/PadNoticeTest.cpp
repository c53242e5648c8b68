// The gamepad's notice over the screens of the game: a pad plugged in on any of them is told
// without covering a control the player may be reaching for.

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "MenuTestSupport.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ui/PointerHandlers.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "game/common/GameSetting.h"
#include "game/ui/PadNotice.h"

namespace wf::testing {
namespace {

constexpr const char* kPause = "Canvas/UI/btn_pause";
constexpr const char* kGear = "Canvas/UI/pausePanel/settings/btn_settings";
constexpr const char* kSettings = "Canvas/UI/Settings/panel/";
constexpr const char* kKnapsack = "Canvas/UI/Knapsack/panel/";

bool Overlap(const eng::ViewRect& a, const eng::ViewRect& b) {
  return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
}

// Whether a press on the component's object does something: a button, slider or toggle that
// can be used, or anything that takes a press or a drag (the stick, the editor's handles).
bool TakesPresses(eng::Component& c) {
  if (auto* selectable = dynamic_cast<eng::Selectable*>(&c)) return selectable->IsInteractable();
  return dynamic_cast<eng::PointerDownHandler*>(&c) ||
         dynamic_cast<eng::PointerClickHandler*>(&c) || dynamic_cast<eng::BeginDragHandler*>(&c);
}

class PadNoticeTest : public MenuFixture {
 protected:
  // The pad comes in on the screen as it stands: the names of the controls its notice covers
  // (a backdrop that takes the presses of the whole screen is no control).
  std::vector<std::string> CoveredByTheNotice() {
    PadNotice::Tell("Gamepad connected: Xbox 360 Controller");
    Frames(1);
    PadNotice* notice = world().FindObjectOfType<PadNotice>();
    EXPECT_NE(notice, nullptr);
    if (!notice || !notice->text) return {"no notice"};
    eng::RectTransform& box = *eng::RectTransform::Of(notice->text->gameObject()).parentRect();
    const eng::ViewRect shown = box.GetWorldRect();
    const eng::ViewRect screen =
        eng::RectTransform::Of(eng::GameObject::Require("Canvas")).GetWorldRect();
    std::set<std::string> covered;
    for (eng::Component* c : world().FindObjectsOfType<eng::Component>()) {
      if (&c->gameObject() == &notice->gameObject() || !TakesPresses(*c)) continue;
      const eng::RectTransform& r = eng::RectTransform::Of(c->gameObject());
      const eng::ViewRect at = r.GetWorldRect();
      if (r.IsCollapsed() || at.w >= screen.w) continue;
      if (Overlap(at, shown)) covered.insert(c->gameObject().name());
    }
    return {covered.begin(), covered.end()};
  }
};

TEST_F(PadNoticeTest, TheNoticeCoversNoControlOnAnyScreen) {
  Open(GameSetting::level_mainMenu);
  Frames(2);
  EXPECT_EQ(CoveredByTheNotice(), std::vector<std::string>{}) << "the main menu";
  Open(GameSetting::level_select);
  Frames(2);
  EXPECT_EQ(CoveredByTheNotice(), std::vector<std::string>{}) << "the level select";

  GameSetting::curLevelId = 1;
  Open(GameSetting::level_play);
  Frames(2);
  EXPECT_EQ(CoveredByTheNotice(), std::vector<std::string>{}) << "the fight";
  Tap("Canvas/UI/btn_Shop");
  Frames(30);  // the knapsack slides in
  for (const char* tab : {"tab_shop", "tab_skill", "tab_attr", "tab_pack"}) {
    Tap(std::string(kKnapsack) + tab);
    EXPECT_EQ(CoveredByTheNotice(), std::vector<std::string>{}) << "the knapsack's " << tab;
  }
  Tap(std::string(kKnapsack) + "btn_close");
  Frames(30);
  Tap(kPause);
  EXPECT_EQ(CoveredByTheNotice(), std::vector<std::string>{}) << "the pause panel";
  Tap(kGear);
  EXPECT_EQ(CoveredByTheNotice(), std::vector<std::string>{}) << "the settings";
  Tap(std::string(kSettings) + "btn_pad");
  EXPECT_EQ(CoveredByTheNotice(), std::vector<std::string>{}) << "the gamepad page";
  Tap("Canvas/UI/PadButtons/panel/btn_back");
  Tap(std::string(kSettings) + "btn_layout");
  EXPECT_EQ(CoveredByTheNotice(), std::vector<std::string>{}) << "the touch-layout editor";
}

}  // namespace
}  // namespace wf::testing
