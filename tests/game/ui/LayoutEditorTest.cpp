// The touch-layout editor opened from the title screen's settings, from a fresh data folder.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "MenuTestSupport.h"
#include "engine/core/World.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/common/GameSetting.h"
#include "game/ui/LayoutEditor.h"

namespace wf::testing {
namespace {

// Less than this between two names' words on one line reads as one phrase.
constexpr float kApart = 15;

class LayoutEditorTest : public MenuFixture {
 protected:
  LayoutEditor& OpenEditor() {
    Open(GameSetting::level_mainMenu);
    Frames(2);
    Tap("Canvas/UI/btn_settings");
    Tap("Canvas/UI/Settings/panel/btn_layout");
    LayoutEditor* editor = world().FindObjectOfType<LayoutEditor>();
    EXPECT_NE(editor, nullptr);
    return *editor;
  }

  struct Words {
    std::string name;
    float left, right, top, bottom;  // canvas units
  };
  // Where each control's name shows its words, by the text's width and alignment.
  static std::vector<Words> NamesShown(const LayoutEditor& editor) {
    std::vector<Words> out;
    for (const LayoutEditor::Preview& preview : editor.previews) {
      const eng::RectTransform& box = *preview.name;
      eng::Text& text = box.gameObject().RequireComponent<eng::Text>();
      const eng::ViewRect at = box.GetWorldRect();
      const float unit = at.w / box.size().x;  // pixels per unit of the name
      const float width = text.PreferredSize().x * unit;
      float left = at.x + (at.w - width) / 2;
      if (text.alignment() == eng::TextAnchor::MiddleLeft) left = at.x;
      if (text.alignment() == eng::TextAnchor::MiddleRight) left = at.x + at.w - width;
      const float canvas = unit / box.transform().lossyScale().x;  // pixels per canvas unit
      out.push_back({text.text(), left / canvas, (left + width) / canvas, at.y / canvas,
                     (at.y + at.h) / canvas});
    }
    return out;
  }
  // The pairs of names closer than kApart on one line.
  static std::vector<std::string> Crowded(const LayoutEditor& editor) {
    const std::vector<Words> names = NamesShown(editor);
    std::vector<std::string> crowded;
    for (size_t i = 0; i < names.size(); ++i) {
      for (size_t j = i + 1; j < names.size(); ++j) {
        const Words& a = names[i];
        const Words& b = names[j];
        const bool sameLine = a.top < b.bottom && b.top < a.bottom;
        if (sameLine && a.left < b.right + kApart && b.left < a.right + kApart)
          crowded.push_back(a.name + " / " + b.name);
      }
    }
    return crowded;
  }
};

TEST_F(LayoutEditorTest, TheControlsNamesStayApart) {
  LayoutEditor& editor = OpenEditor();
  EXPECT_EQ(Crowded(editor), std::vector<std::string>{}) << "the game's own layout";
  Tap("Canvas/UI/LayoutEditor/toolbar/btn_mirror");
  EXPECT_EQ(Crowded(editor), std::vector<std::string>{}) << "mirrored";
  // Mirrored, the dodge button sits left of the quick slots: their name goes to their right.
  const eng::Text& slotsName = editor.previews[HudControls::Index(HudControl::QuickSlots)]
                                   .name->gameObject()
                                   .RequireComponent<eng::Text>();
  EXPECT_EQ(slotsName.alignment(), eng::TextAnchor::MiddleLeft);
  const eng::ViewRect dodge =
      editor.previews[HudControls::Index(HudControl::Dodge)].rect->GetWorldRect();
  const eng::ViewRect slots =
      editor.previews[HudControls::Index(HudControl::QuickSlots)].rect->GetWorldRect();
  EXPECT_LT(dodge.x + dodge.w, slots.x);
  // While carried a control goes where the finger is, even over another one.
  editor.Carry(HudControl::Skill1, editor.layout().item(HudControl::Skill2).centre);
  EXPECT_EQ(Crowded(editor), std::vector<std::string>{}) << "skill 1 carried over skill 2";
}

}  // namespace
}  // namespace wf::testing
