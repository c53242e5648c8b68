// The enemies' part of the play screen: "Prefabs/Enemy/enemyBar" (a soldier's floating health
// bar), "Prefabs/UI/BossBar" (the boss's bar at the top, with portrait and trailing fill),
// "Prefabs/UI/BossWarn" (the warning that flashes when a boss appears) and
// "Prefabs/UI/ChatWindow" (the dialogue box of the challenge bosses).

#include "engine/audio/AudioClip.h"
#include "engine/core/Prefabs.h"
#include "engine/core/Transform.h"
#include "engine/tween/TweenHolder.h"
#include "engine/ui/Image.h"
#include "engine/ui/Outline.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/enemies/BarFollow.h"
#include "game/enemies/BossWarn.h"
#include "game/enemies/ChatWindow.h"
#include "game/enemies/mBossBar.h"
#include "game/ui/SceneUi.h"

namespace wf {
namespace {

constexpr eng::Color kInk{0.08f, 0.05f, 0.04f, 1};
constexpr eng::Color kParchmentInk{0.11f, 0.08f, 0.06f, 1};
constexpr eng::Color kPaleGold{1, 0.92f, 0.62f, 1};

eng::Image& Quiet(eng::Image& image) {
  image.setRaycastTarget(false);  // the fight's own buttons lie under these
  return image;
}

// Returns the text it outlines, so it can wrap a Label call; the big title asks for a wider {3,
// -3}.
eng::Text& Inked(eng::Text& text, eng::Vec2 distance = {2, -2}) {
  auto& outline = text.gameObject().AddComponent<eng::Outline>();
  outline.setEffectColor(kInk);
  outline.setEffectDistance(distance);
  return text;
}

// ---- a soldier's bar ----

constexpr eng::Vec2 kSmallBarFrame{72, 11};
constexpr eng::Vec2 kSmallBarFill{66, 6};

void BuildEnemyBar(eng::GameObject& root) {
  eng::RectTransform::Of(root).SetSize(kSmallBarFrame);
  Quiet(root.AddComponent<eng::Image>("Sprites/UI/bar_frame"));
  eng::Image& fill =
      Quiet(SceneUi::Picture(BarFollow::kFillChild, root.transform(),
                             {{0.5f, 0.5f}, {}, kSmallBarFill}, "Sprites/UI/bar_hp"));
  fill.setFillMethod(eng::FillMethod::Horizontal);
}

// ---- the boss's bar ----

constexpr eng::Vec2 kBossBarPlace{0, -122};  // under the clock and the enemy counter
constexpr eng::Vec2 kBossFrame{416, 35};
// Leaves 8 units of frame on all four sides: (416 - 400) / 2 and (35 - 19) / 2.
constexpr eng::Vec2 kBossFill{400, 19};
constexpr eng::Vec2 kBossPortrait{64, 64};
constexpr eng::Color kTrailColour{1, 0.93f, 0.72f, 1};
constexpr float kBossBarShowSeconds = 0.35f;

// The HUD templates cover their parent (the HUD places them over it); the widget inside is
// anchored to its own corner of the screen.
eng::GameObject& Holder(eng::GameObject& root, const char* widget, const SceneUi::Place& place) {
  // The stretched object is the one the caller passed in; what comes back is the child, which the
  // builders below go on to call root.
  eng::RectTransform::Of(root).Stretch();
  return SceneUi::Element(widget, root.transform(), place);
}

void BuildBossBar(eng::GameObject& holder) {
  eng::GameObject& root = Holder(
      holder, "bar", {{0.5f, 1}, kBossBarPlace, {kBossFrame.x + kBossPortrait.x, kBossPortrait.y}});
  // The 480 wide widget is split exactly: centred at 32, the frame runs from -176 to the right
  // edge at 240, and the portrait, centred at -208, runs from -240 to -176, where the frame
  // begins.
  const eng::Vec2 barCentre{kBossPortrait.x / 2, 0};
  Quiet(SceneUi::Picture("frame", root.transform(), {{0.5f, 0.5f}, barCentre, kBossFrame},
                         "Sprites/UI/boss_bar_frame"));
  // The trail shares the place, size and sprite of the real fill and is made before it, so that
  // the real fill covers it and the tint shows only where that one is cut shorter.
  eng::Image& trail =
      Quiet(SceneUi::Picture(mBossBar::kTrailChild, root.transform(),
                             {{0.5f, 0.5f}, barCentre, kBossFill}, "Sprites/UI/boss_bar_fill"));
  trail.setFillMethod(eng::FillMethod::Horizontal);
  trail.SetColor(kTrailColour);
  eng::Image& real =
      Quiet(SceneUi::Picture(mBossBar::kRealChild, root.transform(),
                             {{0.5f, 0.5f}, barCentre, kBossFill}, "Sprites/UI/boss_bar_fill"));
  real.setFillMethod(eng::FillMethod::Horizontal);
  const eng::Vec2 portraitAt{-(kBossFrame.x) / 2, 0};
  // At 96 units square the flame stands out 16 beyond the portrait on each side; it is made first,
  // to lie behind it.
  eng::Image& flame = Quiet(SceneUi::Picture(mBossBar::kFireChild, root.transform(),
                                             {{0.5f, 0.5f}, portraitAt, kBossPortrait * 1.5f},
                                             "Sprites/Effects/bigspark_1"));
  flame.SetColor({1, 0.45f, 0.1f, 0.9f});
  Quiet(SceneUi::Picture(mBossBar::kIconChild, root.transform(),
                         {{0.5f, 0.5f}, portraitAt, kBossPortrait}, "Sprites/UI/portrait_2001"));
  // Folded flat until a boss appears; the show animation unfolds it.
  root.AddComponent<eng::TweenHolder>(
      eng::TweenHolder::Description::ScaleTo({1, 1, 1}, kBossBarShowSeconds).FromVector({1, 0, 1}));
  root.AddComponent<mBossBar>();
}

// ---- the boss warning ----

constexpr float kWarnY = 40;
constexpr eng::Vec2 kWarnBand{854, 120};
constexpr eng::Color kWarnBandColour{0.35f, 0.02f, 0.02f, 0.7f};
constexpr eng::Color kWarnRed{1, 0.22f, 0.12f, 1};
// Three flashes in and out, ending unseen.
constexpr float kWarnFlashSeconds = 0.35f;
// A half flash is one pass, so six take 6 * 0.35 = 2.1 seconds. Keep the count even: after an odd
// one the yoyo would stop at full strength, with the warning still on show.
constexpr int kWarnHalfFlashes = 6;

// Alpha is the peak of the flash, not a factor on the colour: the band passes its own 0.7 to stay
// see-through, the texts pass 1. Unlike the show tweens of the boss bar and the dialogue window,
// this one carries AutoPlay.
void Flashing(eng::GameObject& part, float alpha) {
  part.AddComponent<eng::TweenHolder>(
      eng::TweenHolder::Description::FadeTo(alpha, kWarnFlashSeconds)
          .FromValue(0)
          .WithLoops(kWarnHalfFlashes, eng::LoopType::Yoyo)
          .AutoPlay());
}

void BuildBossWarn(eng::GameObject& root) {
  eng::RectTransform::Of(root).Stretch();
  eng::GameObject& warn = SceneUi::Layer(BossWarn::kWarnChild, root.transform());
  eng::Image& band =
      Quiet(SceneUi::Picture("band", warn.transform(), {{0.5f, 0.5f}, {0, kWarnY}, kWarnBand}, ""));
  band.SetColor(kWarnBandColour);
  Flashing(band.gameObject(), kWarnBandColour.a);
  // The band covers y -20 to 100; the title's box, 19 to 89, and the line's, -5 to 25, both fit
  // inside it.
  eng::Text& title =
      Inked(SceneUi::Label("title", warn.transform(), {{0.5f, 0.5f}, {0, kWarnY + 14}, {600, 70}},
                           "WARNING", 54, eng::TextAnchor::MiddleCenter, kWarnRed),
            {3, -3});
  title.setBold(true);
  Flashing(title.gameObject(), 1);
  eng::Text& line =
      Inked(SceneUi::Label("line", warn.transform(), {{0.5f, 0.5f}, {0, kWarnY - 30}, {600, 30}},
                           "A boss draws near", 22, eng::TextAnchor::MiddleCenter, kPaleGold));
  Flashing(line.gameObject(), 1);
  // Only the inner layer is switched off. BossWarn goes on the root, which is left active, so it
  // is not put to sleep along with the layer.
  warn.SetActive(false);
  auto& warning = root.AddComponent<BossWarn>();
  warning.sound_bossWarn = eng::AudioClip::Load(BossWarn::kSound);
}

// ---- the dialogue window ----

constexpr eng::Vec2 kChatPlace{0, 104};
constexpr eng::Vec2 kChatSize{690, 170};
constexpr float kChatShowSeconds = 0.25f;

// Picture, tween and ChatWindow go on the inner window, so folding scales the window alone and the
// holder keeps covering its parent.
void BuildChatWindow(eng::GameObject& holder) {
  eng::GameObject& root = Holder(holder, "window", {{0.5f, 0}, kChatPlace, kChatSize});
  Quiet(root.AddComponent<eng::Image>("Sprites/UI/dialog_box"));
  // The text box is 600 by 114 and sits 8 above centre, which leaves 20 units over it and 36 under
  // it, on the hint's side.
  eng::Text& text = SceneUi::Label(ChatWindow::kTextChild, root.transform(),
                                   {{0.5f, 0.5f}, {0, 8}, {kChatSize.x - 90, kChatSize.y - 56}}, "",
                                   21, eng::TextAnchor::MiddleLeft, kParchmentInk);
  text.setSupportRichText(true);
  text.setWrap(true);
  SceneUi::Label("hint", root.transform(), {{1, 0}, {-150, 26}, {200, 24}}, "Tap to go on", 15,
                 eng::TextAnchor::MiddleRight, {0.4f, 0.3f, 0.22f, 1});
  // At rest it is folded away; the show animation pops it open.
  root.AddComponent<eng::TweenHolder>(
      eng::TweenHolder::Description::ScaleTo({1, 1, 1}, kChatShowSeconds).FromVector({0, 0, 0}));
  root.AddComponent<ChatWindow>();
}

// The initialiser runs while the program's globals are set up; the bool is there just to give the
// calls a place to run. Template names come from the components' own constants, so a rename there
// carries over here.
const bool registered = [] {
  eng::Prefabs::Register(BarFollow::kTemplate, BuildEnemyBar);
  eng::Prefabs::Register(mBossBar::kTemplate, BuildBossBar);
  eng::Prefabs::Register(BossWarn::kTemplate, BuildBossWarn);
  eng::Prefabs::Register(ChatWindow::kTemplate, BuildChatWindow);
  return true;
}();

}  // namespace
}  // namespace wf
