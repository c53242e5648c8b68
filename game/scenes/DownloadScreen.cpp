/*
 * Lays out the common widgets for the two download scenes out of SceneUi pieces. Screen is called
 * first, because the transform it returns is the parent that Band and Dialog need; CounterLabel
 * then hangs its labels on the band. No state is kept here between calls: the calling scene takes
 * the returned references and wires them to its own component.
 */
#include "game/scenes/DownloadScreen.h"

#include <utility>

#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/ui/SceneUi.h"

namespace wf {
namespace {

constexpr eng::Color kBand{0.05f, 0.04f, 0.03f, 0.55f};
constexpr eng::Color kDim{0, 0, 0, 0.5f};
constexpr eng::Vec2 kView{854, 480};
constexpr eng::Vec2 kDialog{460, 250};
constexpr eng::Vec2 kDialogButton{170, 60};
constexpr int kTitleSize = 26;
constexpr int kMessageSize = 16;

}  // namespace

eng::Transform& DownloadScreen::Screen() {
  eng::GameObject& canvas = SceneUi::Canvas("Canvas");
  eng::GameObject& ui = SceneUi::Layer("UI", canvas.transform());
  SceneUi::Picture("backdrop", ui.transform(), {{0.5f, 0.5f}, {}, kView}, "Sprites/UI/menu_bg");
  return ui.transform();
}

eng::Transform& DownloadScreen::Band(eng::Transform& ui) {
  // The y of 65 is half the height of 130, so the band's lower edge lies on the bottom of the
  // screen. Change the two together.
  eng::GameObject& band = SceneUi::Element("band", ui, {{0.5f, 0}, {0, 65}, {kView.x, 130}});
  band.AddComponent<eng::Image>().SetColor(kBand);
  return band.transform();
}

eng::GameObject& DownloadScreen::CounterLabel(eng::Transform& band, const std::string& name,
                                              bool left) {
  // The labels are 260 wide and centred 130 to either side of the middle, so they cover -260 to 0
  // and 0 to 260 and meet without overlapping.
  return SceneUi::Label(name, band, {{0.5f, 0}, {left ? -130.0f : 130.0f, 100}, {260, 26}}, "",
                        kCounterSize,
                        left ? eng::TextAnchor::MiddleLeft : eng::TextAnchor::MiddleRight, kInk)
      .gameObject();
}

eng::GameObject& DownloadScreen::Dialog(eng::Transform& ui, const std::string& title,
                                        const std::string& message, Choice left, Choice right) {
  eng::GameObject& dialog = SceneUi::Layer("dialog", ui);
  SceneUi::Backdrop("dim", dialog.transform(), kDim);
  eng::Transform& panel = SceneUi::Picture("panel", dialog.transform(), {{0.5f, 0.5f}, {}, kDialog},
                                           "Sprites/UI/panel_dark")
                              .transform();
  SceneUi::Label("title", panel, {{0.5f, 1}, {0, -38}, {400, 34}}, title, kTitleSize,
                 eng::TextAnchor::MiddleCenter, kInk);
  SceneUi::Label("message", panel, {{0.5f, 0.5f}, {0, 14}, {400, 60}}, message, kMessageSize,
                 eng::TextAnchor::MiddleCenter, kHintInk);
  // With centres at -95 and 95 and a width of 170, the buttons leave a gap of 20 between them and
  // 50 to each side of the 460 wide panel.
  SceneUi::Button(left.name, panel, {{0.5f, 0}, {-95, 50}, kDialogButton}, "Sprites/UI/button",
                  left.caption, std::move(left.onClick));
  SceneUi::Button(right.name, panel, {{0.5f, 0}, {95, 50}, kDialogButton}, "Sprites/UI/button",
                  right.caption, std::move(right.onClick));
  dialog.SetActive(false);
  return dialog;
}

}  // namespace wf
