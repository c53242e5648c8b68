// The tutorial's window of the play scene, "Canvas/UI/courseWindow" with its text, over the
// dimmed backdrop "Canvas/UI/courseBg". The level controller hides them when a level starts.

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "game/common/PlayHud.h"
#include "game/common/PlayParts.h"
#include "game/ui/SceneUi.h"

namespace wf {
namespace {

void BuildCourseWindow() {
  eng::Transform& ui = PlayHud::Require(PlayHud::kUi).transform();
  eng::Image& backdrop = SceneUi::Backdrop(PlayHud::kCourseBg, ui, SceneUi::kDimmer);
  eng::GameObject& window =
      SceneUi::Element(PlayHud::kCourseWindow, ui, {{0.5f, 0.5f}, {0, 60}, {560, 160}});
  window.AddComponent<eng::Image>("Sprites/UI/dialog_box");
  SceneUi::Label("text", window.transform(), {{0.5f, 0.5f}, {}, {500, 120}}, "", 22,
                 eng::TextAnchor::MiddleCenter, SceneUi::kParchmentInk);
  backdrop.gameObject().SetActive(false);
}

const bool registered =
    PlayParts::Register(PlayPart::CourseWindow, "course window", BuildCourseWindow);

}  // namespace
}  // namespace wf
