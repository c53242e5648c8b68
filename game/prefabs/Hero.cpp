// The hero's templates. "Prefabs/Role/Hero": Feng with his body, shadow, attack point and
// colliders, his actor, attacks, vital stats and sound, and the whirlwind's hit volume that the
// skill-2 clip switches on and off. His HUD: "Prefabs/UI/HeroBars" (portrait, HP and MP bars) and
// "Prefabs/UI/DisplayBlood" (the red flash over the whole screen).

#include "engine/anim/Animator.h"
#include "engine/core/Prefabs.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Image.h"
#include "engine/ui/Outline.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/actors/QuilmAnimation.h"
#include "game/actors/SkillEffect.h"
#include "game/actors/Tags.h"
#include "game/hero/ACTHero.h"
#include "game/hero/ACTHeroAttack.h"
#include "game/hero/ACTHeroData.h"
#include "game/hero/ACTHeroSound.h"
#include "game/hero/DisplayBlood.h"
#include "game/hero/UIHeroBarManager.h"
#include "game/level/CharacterManager.h"
#include "game/prefabs/FighterParts.h"
#include "game/ui/SceneUi.h"

namespace wf {
namespace {

constexpr const char* kController = "anim/hero";
constexpr const char* kFirstFrame = "Sprites/Fighters/hero/idle_0";

// Sizes in world units; the frames stand on their bottom centre, so y 0 is the feet.
constexpr eng::Vec2 kBodySize{0.6f, 1.5f};
constexpr eng::Vec2 kFootSize{0.6f, 0.2f};
// Items are picked up around the feet, a little wider than the body.
constexpr eng::Vec2 kPickSize{0.9f, 0.4f};
// Where thrown skill volumes start: ahead of the chest (mirrored with the hero).
constexpr eng::Vec3 kAtkPos{0.7f, 0.9f, 0};
// The whirlwind sweeps all round the hero: it touches the foot collider (0.2 tall) of whoever
// stands within 1.4 along the strip and less than 0.8 in depth.
constexpr eng::Vec2 kWhirlwindSize{2.8f, 1.4f};
constexpr eng::Vec2 kWhirlwindCentre{0, 0.1f};
constexpr const char* kWhirlwindFrames = "Sprites/Effects/skill2002_";
constexpr int kWhirlwindFrameCount = 4;
constexpr float kWhirlwindFps = 16;
// Effects draw over every fighter.
constexpr int kEffectOrder = 300;

using Parts = FighterParts;

// The skill-2 volume and its spinning wind, shown while the skill-2 clip switches it on.
void BuildWhirlwind(eng::GameObject& root) {
  auto& volume = Parts::AddPart(root, "skill2Effect", Tags::HeroEffect);
  Parts::AddTrigger(volume, kWhirlwindSize, kWhirlwindCentre);
  auto& effect = volume.AddComponent<SkillEffect>();
  effect.obseverObject = ObseverObject::EnemyLeg;
  effect.type = EffectType::Static;
  effect.useDestroy = false;  // part of the hero: only the clip switches it
  auto& wind = volume.AddComponent<eng::SpriteRenderer>(std::string(kWhirlwindFrames) + "0");
  wind.setSortingOrder(kEffectOrder);
  auto& spin = volume.AddComponent<QuilmAnimation>();
  spin.sr = &wind;
  for (int i = 0; i < kWhirlwindFrameCount; ++i)
    spin.sprites.push_back(kWhirlwindFrames + std::to_string(i));
  spin.speed = kWhirlwindFps;
  spin.useDestroy = false;
  volume.SetActive(false);
}

void BuildHero(eng::GameObject& root) {
  root.setTag(Tags::Hero);
  Parts::AddStandingBody(root);
  root.AddComponent<eng::Animator>(kController);

  auto& body = Parts::AddPart(root, "body", Tags::Hero);
  body.AddComponent<eng::SpriteRenderer>(kFirstFrame);
  Parts::AddTrigger(body, kBodySize, {0, kBodySize.y / 2});

  Parts::AddTrigger(Parts::AddPart(root, "foot", Tags::HeroLeg), kFootSize, {0, kFootSize.y / 2});
  Parts::AddTrigger(Parts::AddPart(root, "pick", Tags::HeroPick), kPickSize, {0, kPickSize.y / 2});

  Parts::AddShadow(root);

  Parts::AddPart(root, "atkPos", nullptr).transform().setLocalPosition(kAtkPos);
  BuildWhirlwind(root);

  // The attack component goes before the stats: it hears the stats' "loaded" event, which
  // they raise when first started (and binds at once if it comes later).
  root.AddComponent<ACTHero>();
  root.AddComponent<ACTHeroAttack>();
  root.AddComponent<ACTHeroData>();
  root.AddComponent<ACTHeroSound>().UseDefaultClips();
}

// ---- the HUD ----

// The bars sit top left beside the portrait, drawn at 0.7 of the art's size.
constexpr eng::Vec2 kPortraitSize{76, 76};
constexpr eng::Vec2 kPortraitPlace{52, -48};
constexpr eng::Vec2 kFrameSize{218, 25};
constexpr eng::Vec2 kFillSize{210, 17};
constexpr float kBarsLeft = 96;
constexpr float kHpBarY = -30;
constexpr float kMpBarY = -62;
constexpr int kBarFontSize = 15;
constexpr eng::Color kBarInk{0.98f, 0.95f, 0.86f, 1};
constexpr eng::Color kOutlineInk{0.08f, 0.05f, 0.04f, 1};
// Clear until a hit flashes it (the flash tweens only its opacity): the scene's first frame is
// drawn before the fade-out that Awake starts has run.
constexpr eng::Color kFlashRed{0.85f, 0.05f, 0.02f, 0};

void BuildBar(eng::GameObject& root, const char* fill, const char* sprite, const char* text,
              float y) {
  eng::Vec2 centre{kBarsLeft + kFrameSize.x / 2, y};
  SceneUi::Picture(std::string(fill) + "_frame", root.transform(), {{0, 1}, centre, kFrameSize},
                   "Sprites/UI/bar_frame")
      .setRaycastTarget(false);
  eng::Image& bar = SceneUi::Picture(fill, root.transform(), {{0, 1}, centre, kFillSize}, sprite);
  bar.setFillMethod(eng::FillMethod::Horizontal);
  bar.setRaycastTarget(false);
  eng::Text& label = SceneUi::Label(text, root.transform(), {{0, 1}, centre, kFillSize}, "",
                                    kBarFontSize, eng::TextAnchor::MiddleCenter, kBarInk);
  label.setBold(true);
  auto& outline = label.gameObject().AddComponent<eng::Outline>();
  outline.setEffectColor(kOutlineInk);
}

void BuildHeroBars(eng::GameObject& root) {
  eng::RectTransform::Of(root).Stretch();
  SceneUi::Picture("portrait", root.transform(), {{0, 1}, kPortraitPlace, kPortraitSize},
                   "Sprites/UI/portrait_hero")
      .setRaycastTarget(false);
  BuildBar(root, "hp", "Sprites/UI/bar_hp", "hp_text", kHpBarY);
  BuildBar(root, "mp", "Sprites/UI/bar_mp", "mp_text", kMpBarY);
  root.AddComponent<UIHeroBarManager>();
}

void BuildDisplayBlood(eng::GameObject& root) {
  eng::RectTransform::Of(root).Stretch();
  auto& image = root.AddComponent<eng::Image>();
  image.SetColor(kFlashRed);
  image.setRaycastTarget(false);  // a flash never takes a press from the buttons
  root.AddComponent<DisplayBlood>();
}

const bool registered = [] {
  eng::Prefabs::Register(CharacterManager::kHeroTemplate, BuildHero);
  eng::Prefabs::Register(UIHeroBarManager::kTemplate, BuildHeroBars);
  eng::Prefabs::Register(DisplayBlood::kTemplate, BuildDisplayBlood);
  return true;
}();

}  // namespace
}  // namespace wf
