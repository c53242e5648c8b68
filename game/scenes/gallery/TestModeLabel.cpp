/*
 * Draws the test-mode text in red, centred in the component's rectangle, again at each LateUpdate.
 */
#include "game/scenes/gallery/TestModeLabel.h"

#include "engine/ui/GuiLabel.h"

namespace wf {
namespace {

constexpr eng::Color kLabelRed{0.85f, 0.12f, 0.10f, 1};

}  // namespace

void TestModeLabel::LateUpdate() {
  eng::GuiLabel::Draw(rect_, kText, kSize, kLabelRed, eng::TextAnchor::MiddleCenter);
}

}  // namespace wf
