#include "game/hero/CombatButtons.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Outline.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/common/PlayButtonSound.h"
#include "game/hero/HeroControl2D.h"
#include "game/hero/HeroSkillRecords.h"
#include "game/hero/SkillShortcut2D.h"

namespace wf {
namespace {

// Places relative to the bottom-right corner of the screen, in canvas pixels; sizes are the
// buttons' diameters. The skill buttons sit on an arc round the attack button.
constexpr eng::Vec2 kCorner{1, 0};
constexpr eng::Vec2 kAttackPlace{-98, 92};
constexpr float kAttackSize = 134;
constexpr eng::Vec2 kDodgePlace{-228, 50};
constexpr float kDodgeSize = 82;
constexpr eng::Vec2 kSkillPlaces[HeroControl2D::kSkillCount] = {
    {-217, 150}, {-156, 211}, {-71, 221}};
constexpr int kSkillIds[HeroControl2D::kSkillCount] = {
    HeroSkillRecords::kSkill1Id, HeroSkillRecords::kSkill2Id, HeroSkillRecords::kSkill3Id};
constexpr float kSkillSize = 74;
// The ring round a skill icon is a little wider than the icon.
constexpr float kFrameSize = 86;
constexpr int kCounterSize = 30;
constexpr eng::Color kCounterInk{1, 0.96f, 0.86f, 1};
constexpr eng::Color kCounterOutline{0.08f, 0.05f, 0.04f, 1};
// The cooldown mask sweeps away clockwise from the top.
constexpr int kMaskFromTop = 2;

eng::GameObject& Element(const std::string& name, eng::Transform& parent, eng::Vec2 anchor,
                         eng::Vec2 place, float size) {
  eng::GameObject& element = eng::GameObject::Create(name, &parent);
  eng::RectTransform::Of(element).Place(anchor, place, {size, size});
  return element;
}

// A picture over its parent's centre that takes no presses.
eng::Image& Overlay(const std::string& name, eng::Transform& parent, float size,
                    const std::string& sprite) {
  eng::Image& image =
      Element(name, parent, {0.5f, 0.5f}, {0, 0}, size).AddComponent<eng::Image>(sprite);
  image.setRaycastTarget(false);
  return image;
}

eng::Button& RoundButton(const std::string& name, eng::Transform& fight, eng::Vec2 place,
                         float size, const std::string& sprite) {
  eng::GameObject& object = Element(name, fight, kCorner, place, size);
  object.AddComponent<eng::Image>(sprite);
  object.AddComponent<PlayButtonSound>();
  return object.AddComponent<eng::Button>();
}

// The icon is the button's own picture; over it the cooldown mask, the ring and the counter.
eng::Button& SkillButton(int index, eng::Transform& fight, HeroControl2D& control) {
  const std::string name = "btn_skill" + std::to_string(index + 1);
  eng::Button& button =
      RoundButton(name, fight, kSkillPlaces[index], kSkillSize, "Sprites/UI/skill_empty");
  eng::Transform& at = button.transform();
  eng::Image& mask =
      Overlay(SkillShortcut2D::kMaskName, at, kSkillSize, "Sprites/UI/cooldown_mask");
  mask.setFillMethod(eng::FillMethod::Radial360);
  mask.setFillOrigin(kMaskFromTop);
  mask.setFillClockwise(true);
  Overlay("frame", at, kFrameSize, "Sprites/UI/btn_skill");
  eng::GameObject& counter =
      Element(SkillShortcut2D::kCounterName, at, {0.5f, 0.5f}, {0, 0}, kSkillSize);
  eng::Text& text = counter.AddComponent<eng::Text>("");
  text.setFontSize(kCounterSize);
  text.setBold(true);
  text.setAlignment(eng::TextAnchor::MiddleCenter);
  text.SetColor(kCounterInk);
  text.setRaycastTarget(false);
  text.SetEnabled(false);
  counter.AddComponent<eng::Outline>().setEffectColor(kCounterOutline);

  auto& shortcut = button.gameObject().AddComponent<SkillShortcut2D>();
  shortcut.id = kSkillIds[index];
  control.skillShortcuts.emplace_back(&shortcut);
  return button;
}

}  // namespace

HeroControl2D& CombatButtons::Build(eng::Transform& fight) {
  auto& control = fight.gameObject().AddComponent<HeroControl2D>();
  control.btn_attack =
      &RoundButton("btn_attack", fight, kAttackPlace, kAttackSize, "Sprites/UI/btn_attack");
  control.btn_dodge =
      &RoundButton("btn_dodge", fight, kDodgePlace, kDodgeSize, "Sprites/UI/btn_dodge");
  control.btn_skill1 = &SkillButton(0, fight, control);
  control.btn_skill2 = &SkillButton(1, fight, control);
  control.btn_skill3 = &SkillButton(2, fight, control);
  return control;
}

}  // namespace wf
