/*
 * Builds the loading screen and connects its moving parts. BuildScreen makes the bar, the runner,
 * the two labels and the hint box, and returns pointers to the four widgets that BuildLoading then
 * gives to the Loading component. The runner is not among them: it has its own LoadingRunner,
 * which holds the same bar image.
 */
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Prefabs.h"
#include "engine/core/Scenes.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/actors/UIQuilmAnimation.h"
#include "game/common/GameSetting.h"
#include "game/scenes/MenuScenes.h"
#include "game/ui/Loading.h"
#include "game/ui/LoadingRunner.h"
#include "game/ui/MenuWidgets.h"
#include "game/ui/SceneUi.h"

// The loading screen: Feng runs along the bar as it fills, over the darkened valley, with one
// hint in the notice box below.
namespace wf {
namespace {

// The frame is 20 larger than the fill in both directions, so a rim of 10 shows all round when
// they share a centre.
constexpr eng::Vec2 kBarFrame{520, 44};
constexpr eng::Vec2 kBarFill{500, 24};
constexpr float kBarY = 200;  // from the bottom
constexpr eng::Vec2 kRunner{110, 110};
constexpr int kRunFrames = 6;
// Six frames at 12 a second make one pass of the run last half a second.
constexpr float kRunSpeed = 12;  // frames a second

struct LoadingScreen {
  eng::Image* bar = nullptr;
  eng::Text* dots = nullptr;
  eng::Text* percent = nullptr;
  eng::Text* tip = nullptr;
};

void BuildRunner(eng::Transform& ui, eng::Image& bar) {
  // The runner starts centred on the left end of the fill, x = -250. Its y is 200 + 55 + 4 = 259,
  // which puts its lower edge at 204, just above the bar's centre line.
  eng::Image& runner = SceneUi::Picture(
      "runner", ui, {{0.5f, 0}, {-kBarFill.x / 2, kBarY + kRunner.y / 2 + 4}, kRunner},
      "Sprites/Fighters/hero/run_0");
  auto& animation = runner.gameObject().AddComponent<UIQuilmAnimation>();
  animation.UIAniamtionImage = &runner;
  animation.setNativeSize = false;
  animation.speed = kRunSpeed;
  for (int i = 0; i < kRunFrames; ++i) {
    animation.sprites.push_back("Sprites/Fighters/hero/run_" + std::to_string(i));
  }
  auto& follow = runner.gameObject().AddComponent<LoadingRunner>();
  follow.bar = &bar;
  // The limits, -250 and 250, are the two ends of the fill. They hold because the runner and the
  // bar share the same bottom centre anchor; moving the bar sideways would need an offset here
  // too.
  follow.fromX = -kBarFill.x / 2;
  follow.toX = kBarFill.x / 2;
}

LoadingScreen BuildScreen(eng::Transform& ui) {
  LoadingScreen screen;
  SceneUi::Picture("bar_frame", ui, {{0.5f, 0}, {0, kBarY}, kBarFrame},
                   "Sprites/UI/boss_bar_frame");
  eng::Image& bar = SceneUi::Picture("processBar", ui, {{0.5f, 0}, {0, kBarY}, kBarFill},
                                     "Sprites/UI/boss_bar_fill");
  bar.setFillMethod(eng::FillMethod::Horizontal);
  // An empty bar matches the runner's starting place at the left end.
  bar.SetFillAmount(0);
  screen.bar = &bar;
  BuildRunner(ui, bar);
  // The labels are centred 44 below the bar. Their offsets line them up with the frame: the left
  // one spans -260 to -80, the right one 140 to 260.
  const float labelY = kBarY - 44;
  screen.dots = &MenuWidgets::Heading("loadingText", ui,
                                      {{0.5f, 0}, {-kBarFrame.x / 2 + 90, labelY}, {180, 32}},
                                      "Loading", 22, eng::TextAnchor::MiddleLeft);
  screen.percent = &MenuWidgets::Heading("progressText", ui,
                                         {{0.5f, 0}, {kBarFrame.x / 2 - 60, labelY}, {120, 32}},
                                         "0/%", 22, eng::TextAnchor::MiddleRight);
  eng::Image& box =
      SceneUi::Picture("tip_box", ui, {{0.5f, 0}, {0, 62}, {680, 92}}, "Sprites/UI/notice_box");
  // The hint is a child of the box and moves with it; 600 x 72 inside 680 x 92 leaves 40 at the
  // sides and 10 above and below.
  screen.tip = &SceneUi::Label("text_tip", box.transform(), {{0.5f, 0.5f}, {}, {600, 72}}, "", 18,
                               eng::TextAnchor::MiddleCenter, MenuWidgets::kCream);
  return screen;
}

}  // namespace

void BuildLoading() {
  eng::GameObject& canvas = SceneUi::Canvas("Canvas");
  eng::GameObject& ui = SceneUi::Layer("UI", canvas.transform());
  MenuWidgets::Backdrop(ui.transform(), 0.72f);
  MenuWidgets::Heading("title", ui.transform(), {{0.5f, 1}, {0, -70}, {700, 50}}, "On the road",
                       34);
  const LoadingScreen screen = BuildScreen(ui.transform());
  // The wiring reads the local screen by reference, so it must run before BuildLoading returns.
  eng::Prefabs::Build("Loading", [&screen](eng::GameObject& root) {
    Loading& loading = root.AddComponent<Loading>();
    loading.processBar = screen.bar;
    loading.loadingText = screen.dots;
    loading.progressText = screen.percent;
    loading.text_tip = screen.tip;
  });
}

namespace {
const bool registered = eng::Scenes::Register(GameSetting::level_loading, "loading", BuildLoading);
}  // namespace

}  // namespace wf
