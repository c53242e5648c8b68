/*
 * Measures the UI in three ways: ticking a world whose HUD has a pointer dragged over it, drawing
 * that HUD off screen, and laying out a paragraph by itself. The first two build the same HUD and
 * clear the shared world and input around their run, so no object or held pointer passes from one
 * benchmark to the next. Both also run a tick before timing starts, and the drawing case a whole
 * frame, which keeps first-time work out of the figures.
 */
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/FontLibrary.h"
#include "engine/ui/Image.h"
#include "engine/ui/Outline.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RichText.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextLayout.h"
#include "engine/ui/VirtualJoystick.h"

namespace {

// A play-screen HUD: bars, 5 combat buttons with masks and counters, a joystick, 20 slot
// icons with numbers, 10 floating damage numbers and a dialogue line with markup.
void BuildHud() {
  eng::GameObject& canvasObject = eng::GameObject::Create("Canvas");
  canvasObject.AddComponent<eng::Canvas>();
  eng::Transform& root = canvasObject.transform();
  // Returns the image by reference, so a caller can set its fill or colour and hang a text below
  // it.
  auto image = [&](const char* name, const char* sprite, eng::Vec2 at, eng::Vec2 size) -> auto& {
    eng::GameObject& o = eng::GameObject::Create(name, &root);
    eng::RectTransform::Of(o).Place({0, 0}, at, size);
    return o.AddComponent<eng::Image>(sprite);
  };
  // The text stretches over its parent, so its place and box come from the image it is given.
  auto text = [&](eng::Transform & parent, const std::string& s, int size) -> auto& {
    eng::GameObject& o = eng::GameObject::Create("text", &parent);
    eng::RectTransform::Of(o).Stretch();
    auto& t = o.AddComponent<eng::Text>(s);
    t.setFontSize(size);
    t.setAlignment(eng::TextAnchor::MiddleCenter);
    return t;
  };
  image("hpFrame", "Sprites/UI/bar_frame", {160, 450}, {300, 24});
  image("hp", "Sprites/UI/bar_hp", {160, 450}, {300, 24})
      .setFillMethod(eng::FillMethod::Horizontal);
  image("mp", "Sprites/UI/bar_mp", {160, 420}, {300, 24})
      .setFillMethod(eng::FillMethod::Horizontal);
  for (int i = 0; i < 5; ++i) {
    auto& b = image("btn", "Sprites/UI/btn_skill", {500.0f + 70 * i, 60}, {64, 64});
    b.gameObject().AddComponent<eng::Button>();
    // The mask is a sibling of the button, made after it at the same place, and the number is the
    // mask's child. Fills run from 0.3 to 0.7, so all five masks are partly filled.
    auto& mask = image("mask", "Sprites/UI/cooldown_mask", {500.0f + 70 * i, 60}, {64, 64});
    mask.setFillMethod(eng::FillMethod::Radial360);
    mask.SetFillAmount(0.3f + 0.1f * i);
    text(mask.transform(), std::to_string(i + 1), 20);
  }
  // Two rows of ten: i / 10 is a whole-number division, so slot 13 lands at (160, 260).
  for (int i = 0; i < 20; ++i) {
    auto& slot =
        image("slot", "Sprites/UI/slot", {40.0f + 40 * (i % 10), 300.0f - 40 * (i / 10)}, {36, 36});
    text(slot.transform(), "99", 12);
  }
  for (int i = 0; i < 10; ++i) {
    auto& tip = image("tip", "", {300.0f + 30 * i, 200}, {80, 30});
    // The image is cleared to transparent because it serves only as the parent that places the
    // number.
    tip.SetColor(eng::Color::Clear());
    auto& t = text(tip.transform(), "-" + std::to_string(120 + i), 22);
    t.gameObject().AddComponent<eng::Outline>();
  }
  auto& line = image("dialog", "Sprites/UI/dialog_box", {427, 100}, {600, 80});
  text(line.transform(), "Beware <color=red><size=25>the boss</size></color>! He hits hard.", 18);
  eng::VirtualJoystick::Create(root);
}

void Reset() {
  eng::World::Instance().Clear();
  eng::Input::Reset();
}

// One frame of the world with the HUD and a held pointer being dragged (raycasts, events).
void BM_UiFrameWithPointer(benchmark::State& state) {
  Reset();
  BuildHud();
  // Pressed once and not released inside the loop, so every later move is a drag.
  eng::Input::PointerEvent(eng::Input::PointerAction::Down, {0.2f, 0.7f});
  eng::World::Instance().Tick(1.0f / 60);
  float x = 0.2f;
  for (auto _ : state) {
    eng::Input::BeginFrame();
    // The pointer sweeps right by 0.01 a frame and jumps back to 0.2 once it has passed 0.8, so it
    // keeps moving however many iterations run.
    x = x > 0.8f ? 0.2f : x + 0.01f;
    eng::Input::PointerEvent(eng::Input::PointerAction::Move, {x, 0.7f});
    eng::World::Instance().Tick(1.0f / 60);
  }
  Reset();
}
BENCHMARK(BM_UiFrameWithPointer)->Unit(benchmark::kMicrosecond);

// Drawing the HUD into a 1280 x 720 frame through the software renderer.
void BM_UiDrawHud(benchmark::State& state) {
  Reset();
  std::string error;
  auto renderer = eng::Renderer::Headless(1280, 720, error);
  // Nothing has been built yet at this point, so leaving early needs no clean-up.
  if (!renderer) {
    state.SkipWithError(error.c_str());
    return;
  }
  BuildHud();
  eng::World::Instance().Tick(1.0f / 60);
  renderer->RenderFrame();
  for (auto _ : state) renderer->RenderFrame();
  renderer.reset();
  Reset();
}
BENCHMARK(BM_UiDrawHud)->Unit(benchmark::kMicrosecond);

// Laying out a wrapped paragraph with markup through the real fonts.
void BM_TextLayoutParagraph(benchmark::State& state) {
  // Parsed once outside the loop, so only the layout is timed and not the markup.
  auto runs = eng::RichText::Parse(
      "The <color=red>Iron Ox</color> guards the pass. <size=25>Beat him</size> before the time "
      "runs out, or the village falls. Use the <color=#40ff40>whirlwind</color> when he charges.");
  eng::TextLayout::Settings s{300, 200, 18, eng::TextAnchor::UpperLeft, true, 1};
  for (auto _ : state) {
    auto layout = eng::TextLayout::Build(runs, s, eng::FontLibrary::Instance());
    benchmark::DoNotOptimize(layout.glyphs.data());
  }
}
BENCHMARK(BM_TextLayoutParagraph)->Unit(benchmark::kMicrosecond);

}  // namespace
