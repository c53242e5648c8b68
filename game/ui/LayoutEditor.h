#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "game/common/HudLayout.h"
#include "game/ui/LayoutEditorNames.h"

namespace eng {
class CanvasGroup;
class RectTransform;
class Text;
class Transform;
}  // namespace eng

namespace wf {

// The touch-layout editor: the fight HUD's controls over a level's scenery, each dragged where
// the thumbs want it (it settles clear of the others, of the edge and of the HP bar) and sized
// from 70 % to 150 %; the opacity of them all; the left-handed mirror; back to the HUD's own
// layout. Save keeps the layout for this screen's shape ("16:9"); Back leaves without saving.
class LayoutEditor : public eng::Component {
 public:
  static constexpr const char* kName = "LayoutEditor";
  static constexpr float kScaleStep = 0.1f;
  static constexpr float kOpacityStep = 0.1f;

  // The editor, hidden, over `parent` (a layer spanning the screen).
  static LayoutEditor& Build(eng::Transform& parent);

  // Starts from the layout saved for this screen's shape, else the HUD's own.
  void Open();
  void Close();

  void Select(HudControl control);
  // While dragged the control follows the finger as it is; dropped, it settles.
  void Carry(HudControl control, eng::Vec2 centre);
  void Drop(HudControl control, eng::Vec2 centre);
  void Grow(float by);
  void Fade(float by);
  void Mirror();
  void Reset();
  void Save();

  const HudLayout& layout() const { return layout_; }
  HudControl selected() const { return selected_; }
  const std::string& aspect() const { return aspect_; }

  struct Preview {
    eng::Ref<eng::RectTransform> rect;
    eng::Ref<eng::CanvasGroup> group;
    eng::Ref<eng::RectTransform> name;  // just outside its control, drawn over every control
  };
  std::vector<Preview> previews;  // by HudControl
  eng::Ref<eng::RectTransform> ring;
  eng::Ref<eng::Text> chosen;
  eng::Ref<eng::Text> opacity;
  eng::Ref<eng::Text> status;

 private:
  void Show();
  void ShowControl(HudControl control, eng::Vec2 centre);
  void KeepNamesApart();
  std::vector<LayoutEditorNames::Shape> ShapesOf(HudControl control) const;

  eng::Ref<eng::Text> hpCaption_;
  HudLayout layout_ = HudLayout::Default();
  HudControl selected_ = HudControl::Attack;
  std::string aspect_;
};

}  // namespace wf
