// The templates of the floating tips and of the notice: "Prefabs/tips" (enemy damage),
// "Prefabs/tips_hero_addHP" (the hero's gains), "Prefabs/tips_hero_costHP" (the hero's damage),
// "Prefabs/tips_image" (icons), and "Prefabs/UI/UIDialogue", the notice with its close button.

#include "game/level/Tips.h"
#include "engine/core/Prefabs.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Outline.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/ui/SceneUi.h"
#include "game/ui/UIDialogue.h"

namespace wf {
namespace {

struct TextLook {
  int fontSize;
  eng::Color color;
};

// Damage to enemies in warm gold, the hero's gains in green (a mana gain is tinted blue as it
// is drawn) and its losses in red; all with a dark ink outline so they read over any map.
constexpr TextLook kEnemyDamage{28, {1, 0.86f, 0.3f, 1}};
constexpr TextLook kHeroGain{26, {0.45f, 1, 0.45f, 1}};
constexpr TextLook kHeroLoss{30, {1, 0.28f, 0.22f, 1}};
constexpr eng::Color kInk{0.08f, 0.05f, 0.04f, 1};
constexpr eng::Vec2 kTextTipSize{220, 48};
constexpr eng::Vec2 kImageTipSize{56, 56};

constexpr eng::Vec2 kNoticeSize{480, 110};
constexpr eng::Color kNoticeInk{0.98f, 0.95f, 0.86f, 1};

void BuildTextTip(eng::GameObject& root, const TextLook& look) {
  eng::RectTransform::Of(root).SetSize(kTextTipSize);
  auto& text = root.AddComponent<eng::Text>();
  text.setFontSize(look.fontSize);
  text.setBold(true);
  text.setWrap(false);
  text.setAlignment(eng::TextAnchor::MiddleCenter);
  text.SetColor(look.color);
  // Tips float over the fight; presses go through them to the buttons below.
  text.setRaycastTarget(false);
  auto& outline = root.AddComponent<eng::Outline>();
  outline.setEffectColor(kInk);
  outline.setEffectDistance({2, -2});
}

void BuildImageTip(eng::GameObject& root) {
  eng::RectTransform::Of(root).SetSize(kImageTipSize);
  root.AddComponent<eng::Image>().setRaycastTarget(false);
}

// The notice rests at scale 0 (hidden) and pops open to full size when shown.
void BuildNotice(eng::GameObject& root) {
  eng::RectTransform::Of(root).SetSize(kNoticeSize);
  root.AddComponent<eng::Image>("Sprites/UI/notice_box");
  eng::Text& text =
      SceneUi::Label(UIDialogue::kTextChild, root.transform(),
                     {{0.5f, 0.5f}, {0, -2}, {kNoticeSize.x - 70, kNoticeSize.y - 30}}, "", 24,
                     eng::TextAnchor::MiddleCenter, kNoticeInk);
  text.setBold(true);
  auto& notice = root.AddComponent<UIDialogue>();
  eng::Ref<UIDialogue> owner(&notice);
  SceneUi::Button("btn_close", root.transform(), {{1, 1}, {-10, -10}, {40, 40}},
                  "Sprites/UI/btn_close", "", [owner] {
                    if (UIDialogue* dialog = owner.get()) dialog->Hide();
                  });
  root.transform().setLocalScale({0, 0, 0});
}

const bool registered = [] {
  eng::Prefabs::Register(Tips::kTextTemplate,
                         [](eng::GameObject& root) { BuildTextTip(root, kEnemyDamage); });
  eng::Prefabs::Register(Tips::kHeroAddHPTemplate,
                         [](eng::GameObject& root) { BuildTextTip(root, kHeroGain); });
  eng::Prefabs::Register(Tips::kHeroCostHPTemplate,
                         [](eng::GameObject& root) { BuildTextTip(root, kHeroLoss); });
  eng::Prefabs::Register(Tips::kImageTemplate, BuildImageTip);
  eng::Prefabs::Register(UIDialogue::kTemplate, BuildNotice);
  return true;
}();

}  // namespace
}  // namespace wf
