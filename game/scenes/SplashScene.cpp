/*
 * Shows the title and a subtitle fading in over a dark backdrop, and tells a UISplash component
 * which scene follows. SceneAfterSplash makes that choice while the splash is being built.
 */
#include "engine/core/GameObject.h"
#include "engine/core/Scenes.h"
#include "engine/tween/TweenShortcuts.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/common/GameSetting.h"
#include "game/scenes/MenuScenes.h"
#include "game/ui/MenuWidgets.h"
#include "game/ui/SceneUi.h"
#include "game/ui/UISplash.h"

namespace wf {
namespace {

constexpr eng::Color kInkBackdrop{0.07f, 0.05f, 0.05f, 1};
constexpr float kFadeIn = 0.9f;

}  // namespace

int SceneAfterSplash() {
  // A negative id means that no scene has that name, and the main menu is used instead. Id 0 is a
  // valid scene, hence the test with >= 0.
  const int download = eng::Scenes::IdOf(kDownloadSceneName);
  return download >= 0 ? download : GameSetting::level_mainMenu;
}

void BuildSplash() {
  eng::GameObject& canvas = SceneUi::Canvas("Canvas");
  eng::GameObject& ui = SceneUi::Layer("UI", canvas.transform());
  SceneUi::Backdrop("backdrop", ui.transform(), kInkBackdrop);
  eng::Image& logo = SceneUi::Picture("title", ui.transform(), {{0.5f, 0.5f}, {0, 40}, {560, 193}},
                                      "Sprites/UI/title");
  // The logo starts fully transparent, so the fade has something to bring in.
  logo.SetColor({1, 1, 1, 0});
  eng::TweenShortcuts::Fade(logo, 1, kFadeIn)->SetUpdate(true);
  eng::Text& line =
      MenuWidgets::Heading("subtitle", ui.transform(), {{0.5f, 0.5f}, {0, -92}, {700, 30}},
                           "One wandering fist against the Iron Lotus gang", 20);
  line.SetColor({MenuWidgets::kCream.r, MenuWidgets::kCream.g, MenuWidgets::kCream.b, 0});
  // The subtitle starts 0.6 seconds after the logo and takes 0.9, so it settles at 1.5 seconds, at
  // 0.85 opacity.
  eng::TweenShortcuts::Fade(line, 0.85f, kFadeIn)->SetDelay(0.6f).SetUpdate(true);
  UISplash& splash = eng::GameObject::Create("UISplash").AddComponent<UISplash>();
  splash.nextScene = SceneAfterSplash();
}

namespace {
const bool registered = eng::Scenes::Register(kSplashSceneId, kSplashSceneName, BuildSplash);
}  // namespace

}  // namespace wf
