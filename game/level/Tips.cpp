/*
 * Draws short-lived text and images on the HUD over points of the world. The public calls lead to
 * Create, which attaches a template instance and places it, and then to BasicMotion or
 * ExtendedMotion, which start the tweens and normally schedule the removal. Tweens and removal run
 * independently, so a motion longer than the lifetime is cut short.
 */
#include "game/level/Tips.h"

#include "engine/core/Guard.h"
#include "engine/core/Prefabs.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/tween/TweenShortcuts.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/common/GameFeel.h"
#include "game/level/MainCamera.h"

namespace wf {
namespace {

// Floating tips are decoration: a tip that cannot be drawn is logged and never stops the hit
// or the gain that asked for it.
template <class F>
void Guard(const char* what, F&& fn) {
  eng::GuardedNamed(Tips::kParentPath, "Tips", what, std::forward<F>(fn));
}

}  // namespace

void Tips::DrawText(const std::string& str, eng::Vec2 pos, TweenType type) {
  Draw(kTextTemplate, str, pos, type);
}

void Tips::DrawHeroAddHP(const std::string& str, eng::Vec2 pos, TweenType type,
                         std::optional<eng::Color> tint) {
  Draw(kHeroAddHPTemplate, str, pos, type, tint);
}

void Tips::DrawHeroCostHP(const std::string& str, eng::Vec2 pos, TweenType type) {
  Draw(kHeroCostHPTemplate, str, pos, type);
}

void Tips::Draw(const std::string& templatePath, const std::string& str, eng::Vec2 pos,
                TweenType type, std::optional<eng::Color> tint) {
  // Looked up outside the guard: a scene without the HUD parent skips text tips quietly, whereas
  // DrawImage requires the parent inside its guard.
  eng::GameObject* parent = eng::GameObject::Find(kParentPath);
  if (!parent) return;
  Guard("Draw", [&] {
    eng::GameObject* tip = Create(templatePath, parent->transform(), pos);
    if (eng::Text* text = tip->GetComponentInChildren<eng::Text>()) {
      text->setText(str);
      // Works from the size this new instance got from its template, so the setting is applied
      // once per tip.
      text->setFontSize(GameFeel::TextSize(text->fontSize()));  // the player's text size
      if (tint) text->SetColor(*tint);
    }
    BasicMotion(*tip, type);
  });
}

void Tips::DrawImage(const std::string& sprite, eng::Vec2 pos, TweenType type) {
  Guard("DrawImage", [&] {
    eng::GameObject* tip =
        Create(kImageTemplate, eng::GameObject::Require(kParentPath).transform(), pos);
    if (eng::Image* image = tip->GetComponentInChildren<eng::Image>()) image->SetSpriteName(sprite);
    BasicMotion(*tip, type);
  });
}

void Tips::DrawImage(const std::string& sprite, eng::Vec2 pos, TweenType type,
                     eng::Transform* target) {
  Guard("DrawImage", [&] {
    eng::GameObject* tip =
        Create(kImageTemplate, eng::GameObject::Require(kParentPath).transform(), pos);
    if (eng::Image* image = tip->GetComponentInChildren<eng::Image>()) image->SetSpriteName(sprite);
    ExtendedMotion(*tip, type, target);
  });
}

eng::GameObject* Tips::Create(const std::string& templatePath, eng::Transform& parent,
                              eng::Vec2 pos) {
  eng::GameObject& tip = eng::Prefabs::Instantiate(templatePath);
  eng::Transform& t = tip.transform();
  t.SetParent(&parent, false);
  // First among the HUD's children, so it floats behind the buttons and bars.
  t.SetAsFirstSibling();
  t.setLocalScale(eng::Vec3::One());
  // Set after the parent, because the converted point is local to the HUD. It is computed once, so
  // the tip does not follow later camera movement.
  t.setLocalPosition(MainCamera::WorldToUIPoint2({pos.x, pos.y, 0}));
  return &tip;
}

// ---- motions ----

void Tips::BasicMotion(eng::GameObject& tip, TweenType type) {
  switch (type) {
    case TweenType::ToScale:
      PopUp(tip);
      break;
    case TweenType::ToUp:
      RiseUp(tip);
      break;
    case TweenType::ToJump:
      JumpTo(tip, kJumpY, kJumpPower, kJumpSeconds);
      break;
    case TweenType::ToTarget:
      // Returning instead of breaking skips RemoveLater, so no removal is scheduled.
      return;  // stays where it was put
  }
  RemoveLater(tip);
}

void Tips::ExtendedMotion(eng::GameObject& tip, TweenType type, eng::Transform* target) {
  switch (type) {
    case TweenType::ToScale:
      PopUp(tip);
      break;
    case TweenType::ToUp:
      RiseUp(tip);
      FadeOut(tip);
      break;
    case TweenType::ToJump:
      JumpTo(tip, eng::Random::Range(kSmallJumpMin, kSmallJumpMax), kSmallJumpPower,
             kSmallJumpSeconds);
      break;
    case TweenType::ToTarget:
      if (!target) return;  // nowhere to fly: it stays
      FlyTo(tip, *target);
      break;
  }
  RemoveLater(tip);
}

void Tips::PopUp(eng::GameObject& tip) {
  // Create left the scale at one; starting from zero makes the tip grow all the way to 1.1 in 0.3
  // s.
  tip.transform().setLocalScale({0, 0, 0});
  eng::TweenShortcuts::Scale(tip.transform(), kPopScale, kPopSeconds)->SetUpdate(true);
}

void Tips::RiseUp(eng::GameObject& tip) {
  // Heads for the top of the screen and is gone long before it gets there.
  float top = eng::Camera::pixelHeight() - kRiseTopMargin;
  // At normal speed the removal comes 0.8 s into this 2 s tween. At half speed those 0.8 s of game
  // time last 1.6 s, so the tip rises further.
  eng::TweenShortcuts::LocalMoveY(tip.transform(), top, kRiseSeconds)->SetUpdate(true);
}

void Tips::JumpTo(eng::GameObject& tip, float y, float power, float seconds) {
  // At normal speed the basic jump of 1 s is cut off after 0.8 s, while the small jump lasts as
  // long as the tip.
  eng::TweenShortcuts::LocalJump(tip.transform(), {0, y, 0}, power, 1, seconds, true)
      ->SetEase(eng::Ease::Linear)
      .SetUpdate(true);
}

// Fade and removal both count game time, so at any game speed the tip goes 0.8 s into the 1 s
// fade.
void Tips::FadeOut(eng::GameObject& tip) {
  // On game time, unlike the rise.
  if (eng::Text* text = tip.GetComponentInChildren<eng::Text>()) {
    eng::TweenShortcuts::Fade(*text, 0, kFadeSeconds);
  } else if (eng::Image* image = tip.GetComponentInChildren<eng::Image>()) {
    eng::TweenShortcuts::Fade(*image, 0, kFadeSeconds);
  }
}

void Tips::FlyTo(eng::GameObject& tip, eng::Transform& target) {
  // Under the target, local zero is the target's own origin, so the flight ends there even if the
  // target moves. The move takes 0.5 s of game time and so ends before the removal at 0.8 s; the
  // scaling is unscaled and finishes earlier in slow motion.
  tip.transform().SetParent(&target, true);
  eng::TweenShortcuts::LocalMove(tip.transform(), {0, 0, 0}, kFlightSeconds);
  eng::TweenShortcuts::Scale(tip.transform(), kFlightScale, kFlightSeconds)->SetUpdate(true);
}

void Tips::RemoveLater(eng::GameObject& tip) {
  eng::World::Instance().Destroy(tip, kLifetime);
}

}  // namespace wf
