// The touch-layout editor opened from the title screen's settings, from a fresh data folder.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "MenuTestSupport.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/render/Renderer.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/common/GameSetting.h"
#include "game/ui/LayoutEditor.h"

namespace wf::testing {
namespace {

// Less than this between two names' words on one line reads as one phrase.
constexpr float kApart = 15;
// A name further than this from its own control (the ring round it included) reads as no one's.
constexpr float kNear = 30;

class LayoutEditorTest : public MenuFixture {
 protected:
  void TearDown() override {
    MenuFixture::TearDown();
    renderer_.reset();
  }

  // On a screen of that many pixels (its shape is the layout's), or the view's own size.
  LayoutEditor& OpenEditor(int width = 0, int height = 0) {
    if (width > 0) {
      std::string error;
      renderer_.reset();
      renderer_ = eng::Renderer::Headless(width, height, error);
      EXPECT_TRUE(renderer_) << error;
    }
    Open(GameSetting::level_mainMenu);
    Frames(2);
    Tap("Canvas/UI/btn_settings");
    Tap("Canvas/UI/Settings/panel/btn_layout");
    LayoutEditor* editor = world().FindObjectOfType<LayoutEditor>();
    EXPECT_NE(editor, nullptr);
    return *editor;
  }

  // A finger on the control's centre slides it to `to` (canvas units from the bottom-left) and
  // lets go.
  void Drag(HudControl control, eng::Vec2 to) {
    const auto from = eng::UiPath::Centre(std::string("Canvas/UI/LayoutEditor/ctl_") +
                                          HudControls::Info(control).key);
    ASSERT_TRUE(from);
    const eng::Vec2 end{to.x / eng::Renderer::kViewWidth, 1 - to.y / eng::Renderer::kViewHeight};
    PointerFrame(eng::Input::PointerAction::Down, *from);
    for (float step : {0.25f, 0.5f, 0.75f, 1.0f})
      PointerFrame(eng::Input::PointerAction::Move, *from + (end - *from) * step);
    PointerFrame(eng::Input::PointerAction::Up, end);
  }

  struct Words {
    HudControl control;
    std::string name;
    float left, right, top, bottom;  // canvas units, y down
  };
  // Where each control's name shows its words, by the text's width and alignment; a name given
  // way is not shown.
  static std::vector<Words> NamesShown(const LayoutEditor& editor) {
    std::vector<Words> out;
    for (const HudControlInfo& info : HudControls::All()) {
      const eng::RectTransform& box = *editor.previews[HudControls::Index(info.id)].name;
      if (!box.gameObject().activeInHierarchy()) continue;
      eng::Text& text = box.gameObject().RequireComponent<eng::Text>();
      const eng::ViewRect at = box.GetWorldRect();
      const float unit = at.w / box.size().x;  // pixels per unit of the name
      const float width = text.PreferredSize().x * unit;
      float left = at.x + (at.w - width) / 2;
      if (text.alignment() == eng::TextAnchor::MiddleLeft) left = at.x;
      if (text.alignment() == eng::TextAnchor::MiddleRight) left = at.x + at.w - width;
      const float canvas = unit / box.transform().lossyScale().x;  // pixels per canvas unit
      out.push_back({info.id, text.text(), left / canvas, (left + width) / canvas, at.y / canvas,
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

  // What the editor draws of a control: its picture (an oval for a round one; a skill's frame
  // too) and the ring round the chosen one.
  struct Drawn {
    HudControl control;
    std::string what;
    eng::ViewRect at;
    bool oval;
  };
  static std::vector<Drawn> ControlsDrawn(const LayoutEditor& editor) {
    std::vector<Drawn> out;
    for (const HudControlInfo& info : HudControls::All()) {
      const eng::RectTransform& face = *editor.previews[HudControls::Index(info.id)].rect;
      out.push_back({info.id, info.label, face.GetWorldRect(), info.round});
      if (const eng::Transform* frame = face.transform().Find("frame")) {
        out.push_back({info.id, std::string(info.label) + "'s frame",
                       eng::RectTransform::Of(frame->gameObject()).GetWorldRect(), true});
      }
    }
    out.push_back({editor.selected(),
                   std::string(HudControls::Info(editor.selected()).label) + "'s ring",
                   editor.ring->GetWorldRect(), true});
    return out;
  }
  // How far the words lie from what is drawn (below 0: over it).
  static float Distance(const Words& words, const Drawn& drawn) {
    const eng::ViewRect& d = drawn.at;
    const float cx = d.x + d.w / 2;
    const float cy = d.y + d.h / 2;
    // The words' point nearest the centre.
    const float x = std::clamp(cx, words.left, words.right) - cx;
    const float y = std::clamp(cy, words.top, words.bottom) - cy;
    if (!drawn.oval) return std::max(std::abs(x) - d.w / 2, std::abs(y) - d.h / 2);
    const float a = d.w / 2;
    const float b = d.h / 2;
    const float away = std::hypot(x, y);
    if (away == 0) return -std::min(a, b);
    const float radius = a * b / std::hypot(b * x / away, a * y / away);  // the oval's, that way
    return away - radius;
  }
  // Every name shown over a control's picture or the ring, every one nearer another control
  // than its own or far from it, and every name missing but the chosen control's.
  static std::vector<std::string> Misplaced(const LayoutEditor& editor) {
    std::vector<std::string> wrong;
    const std::vector<Drawn> drawn = ControlsDrawn(editor);
    const std::vector<Words> names = NamesShown(editor);
    for (const HudControlInfo& info : HudControls::All()) {
      const auto shown = std::find_if(names.begin(), names.end(),
                                      [&](const Words& w) { return w.control == info.id; });
      if (shown == names.end() && info.id != editor.selected())
        wrong.push_back(std::string(info.label) + " not shown");
    }
    for (const Words& words : names) {
      float own = 1e9f;
      float other = 1e9f;
      std::string nearest;
      for (const Drawn& d : drawn) {
        const float away = Distance(words, d);
        if (away < 0) wrong.push_back(words.name + " over " + d.what);
        if (d.control == words.control) {
          own = std::min(own, away);
        } else if (away < other) {
          other = away;
          nearest = d.what;
        }
      }
      if (own > kNear) wrong.push_back(words.name + " far from its control");
      if (other <= own) wrong.push_back(words.name + " nearer " + nearest);
    }
    return wrong;
  }

  std::unique_ptr<eng::Renderer> renderer_;
};

// Whichever control is chosen (and so wears the ring), in the game's own layout and the
// mirrored one, on both screen shapes, and after controls are dragged and sized.
TEST_F(LayoutEditorTest, TheControlsNamesLieClearOfEachOtherAndOfTheControls) {
  const auto mirror = [this](LayoutEditor&) { Tap("Canvas/UI/LayoutEditor/toolbar/btn_mirror"); };
  struct Case {
    const char* layout;
    int width, height;
    const char* aspect;
    std::function<void(LayoutEditor&)> edit;
  };
  const Case cases[] = {
      {"the game's own", 1280, 720, "16:9", [](LayoutEditor&) {}},
      {"mirrored", 1280, 720, "16:9", mirror},
      {"the game's own", 1024, 768, "4:3", [](LayoutEditor&) {}},
      {"mirrored", 1024, 768, "4:3", mirror},
      {"the dodge dragged beside the quick slots", 1280, 720, "16:9",
       [this](LayoutEditor&) {
         Drag(HudControl::Dodge, {270, 48});
       }},
      {"mirrored, the quick slots dragged to the left", 1280, 720, "16:9",
       [this, mirror](LayoutEditor& editor) {
         mirror(editor);
         Drag(HudControl::QuickSlots, {330, 40});
       }},
      {"the attack dragged mid-screen and grown", 1024, 768, "4:3",
       [this](LayoutEditor& editor) {
         Drag(HudControl::Attack, {470, 200});
         editor.Grow(0.2f);
       }},
      {"the stick at 150 %, the skills at 70 %", 1280, 720, "16:9",
       [](LayoutEditor& editor) {
         for (HudControl skill : {HudControl::Skill1, HudControl::Skill2, HudControl::Skill3}) {
           editor.Select(skill);
           editor.Grow(-0.3f);
         }
         editor.Select(HudControl::Stick);
         editor.Grow(0.5f);
       }},
      {"skill 3 dragged under the HP bar", 1280, 720, "16:9",
       [this](LayoutEditor&) {
         Drag(HudControl::Skill3, {60, 340});
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.layout) + ", " + c.aspect);
    LayoutEditor& editor = OpenEditor(c.width, c.height);
    EXPECT_EQ(editor.aspect(), c.aspect);
    c.edit(editor);
    for (const HudControlInfo& info : HudControls::All()) {
      editor.Select(info.id);
      SCOPED_TRACE(std::string(info.label) + " chosen");
      EXPECT_EQ(Crowded(editor), std::vector<std::string>{});
      EXPECT_EQ(Misplaced(editor), std::vector<std::string>{});
    }
  }
}

TEST_F(LayoutEditorTest, TheControlsNamesStayApart) {
  LayoutEditor& editor = OpenEditor();
  Tap("Canvas/UI/LayoutEditor/toolbar/btn_mirror");
  // Mirrored, the dodge button sits left of the quick slots: their name goes to their right.
  const auto named = [&](HudControl control) {
    const std::vector<Words> names = NamesShown(editor);
    return *std::find_if(names.begin(), names.end(),
                         [&](const Words& w) { return w.control == control; });
  };
  const eng::ViewRect dodge =
      editor.previews[HudControls::Index(HudControl::Dodge)].rect->GetWorldRect();
  const eng::ViewRect slots =
      editor.previews[HudControls::Index(HudControl::QuickSlots)].rect->GetWorldRect();
  EXPECT_LT(dodge.x + dodge.w, slots.x);
  EXPECT_GT(named(HudControl::QuickSlots).left, slots.x + slots.w);
  // While carried a control goes where the finger is, even over another one.
  editor.Carry(HudControl::Skill1, editor.layout().item(HudControl::Skill2).centre);
  EXPECT_EQ(Crowded(editor), std::vector<std::string>{}) << "skill 1 carried over skill 2";
}

}  // namespace
}  // namespace wf::testing
