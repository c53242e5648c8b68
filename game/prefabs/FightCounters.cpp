// The counters of the fight HUD: "Prefabs/UI/UICombo" (the combo count that pops up on every
// hit, right of centre) and "Prefabs/UI/UIEnemyCount" (the enemies left, under the clock). Each
// is a holder stretched over its parent with the counter as its child.

#include "engine/core/Prefabs.h"
#include "engine/tween/TweenHolder.h"
#include "engine/ui/Outline.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/ui/SceneUi.h"
#include "game/ui/UICombo.h"
#include "game/ui/UIEnemyCount.h"

namespace wf {
namespace {

constexpr eng::Color kInk{0.08f, 0.05f, 0.04f, 1};
constexpr eng::Color kParchment{0.98f, 0.95f, 0.86f, 1};
constexpr eng::Color kGold{1, 0.84f, 0.3f, 1};

constexpr eng::Vec2 kComboAnchor{1, 0.72f};  // above the skill buttons, under the purse
constexpr eng::Vec2 kComboPlace{-106, 0};    // a three-digit count clears the boss bar
constexpr eng::Vec2 kComboSize{200, 120};
constexpr float kComboPopSeconds = 0.22f;

constexpr eng::Vec2 kEnemyAnchor{0.5f, 1};
constexpr eng::Vec2 kEnemyPlace{0, -74};
constexpr eng::Vec2 kEnemySize{220, 30};

eng::Text& Inked(eng::Text& label, float distance) {
  label.setBold(true);
  label.setWrap(false);
  auto& outline = label.gameObject().AddComponent<eng::Outline>();
  outline.setEffectColor(kInk);
  outline.setEffectDistance({distance, -distance});
  return label;
}

// A counter template is a holder over the whole fight HUD (so it can be placed over any HUD
// layer) with the counter itself as its child.
eng::GameObject& Counter(eng::GameObject& root, const char* name, const SceneUi::Place& place) {
  eng::RectTransform::Of(root).Stretch();
  return SceneUi::Element(name, root.transform(), place);
}

// Rests at scale 0; every hit restarts the pop from nothing with a little overshoot.
void BuildCombo(eng::GameObject& root) {
  eng::GameObject& counter = Counter(root, "UICombo", {kComboAnchor, kComboPlace, kComboSize});
  Inked(SceneUi::Label(UICombo::kCountChild, counter.transform(), {{0.5f, 0.62f}, {}, {200, 80}},
                       "0", 68, eng::TextAnchor::MiddleCenter, kParchment),
        3);
  Inked(SceneUi::Label("label", counter.transform(), {{0.5f, 0.12f}, {}, {200, 30}}, "COMBO", 24,
                       eng::TextAnchor::MiddleCenter, kGold),
        2);
  counter.AddComponent<eng::TweenHolder>(
      eng::TweenHolder::Description::ScaleTo({1, 1, 1}, kComboPopSeconds)
          .FromVector({0, 0, 0})
          .WithEase(eng::Ease::OutBack)
          .Unscaled());
  counter.AddComponent<UICombo>();
}

void BuildEnemyCount(eng::GameObject& root) {
  eng::GameObject& counter = Counter(root, "UIEnemyCount", {kEnemyAnchor, kEnemyPlace, kEnemySize});
  Inked(SceneUi::Label("label", counter.transform(), {{0.5f, 0.5f}, {-26, 0}, {150, 30}},
                       "Enemies left", 18, eng::TextAnchor::MiddleRight, kParchment),
        2);
  Inked(SceneUi::Label(UIEnemyCount::kCountChild, counter.transform(),
                       {{0.5f, 0.5f}, {84, 0}, {60, 30}}, "0", 22, eng::TextAnchor::MiddleLeft,
                       kGold),
        2);
  counter.AddComponent<UIEnemyCount>();
}

const bool registered = [] {
  eng::Prefabs::Register(UICombo::kTemplate, BuildCombo);
  eng::Prefabs::Register(UIEnemyCount::kTemplate, BuildEnemyCount);
  return true;
}();

}  // namespace
}  // namespace wf
