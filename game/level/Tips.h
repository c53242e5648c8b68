#pragma once

#include <optional>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "game/common/PlayHud.h"

namespace wf {

// How a floating tip moves before it goes: it pops up, rises, jumps, or (images only) flies to
// a target on the HUD.
enum class TweenType { ToScale = 0, ToUp = 1, ToJump = 2, ToTarget = 3 };

// Floating numbers and icons over the fight: a damage number rising from an enemy, a gain
// rising from the hero, a picked-up potion's icon flying to the shop button. Each drawing makes
// a HUD element from its template under "Canvas/UI" (behind the other HUD elements), puts it
// over a world point, moves it by its TweenType and removes it 0.8 s of game time later.
//
// The motions run on unscaled time unless noted, so slow motion does not slow them; the
// removal counts game time, so in slow motion a tip stays up longer.
class Tips {
 public:
  static constexpr const char* kTextTemplate = "Prefabs/tips";
  static constexpr const char* kHeroAddHPTemplate = "Prefabs/tips_hero_addHP";
  static constexpr const char* kHeroCostHPTemplate = "Prefabs/tips_hero_costHP";
  static constexpr const char* kImageTemplate = "Prefabs/tips_image";
  static constexpr const char* kParentPath = PlayHud::kUiFullPath;

  static constexpr float kLifetime = 0.8f;
  static constexpr float kPopSeconds = 0.3f;
  static constexpr float kPopScale = 1.1f;
  static constexpr float kRiseSeconds = 2;
  // A rising tip heads for this far below the top of the screen.
  static constexpr float kRiseTopMargin = 50;
  static constexpr float kJumpY = -160;
  static constexpr float kJumpPower = 5;
  static constexpr float kJumpSeconds = 1;
  static constexpr float kSmallJumpMin = 0.8f;
  static constexpr float kSmallJumpMax = 1.2f;
  static constexpr float kSmallJumpPower = 0.5f;
  static constexpr float kSmallJumpSeconds = 0.8f;
  static constexpr float kFadeSeconds = 1;
  static constexpr float kFlightSeconds = 0.5f;
  static constexpr float kFlightScale = 0.8f;
  // A mana gain reads as mana: the blue of the MP bar's fill, a shade lighter for the outline.
  static constexpr eng::Color kManaGainColor{0.45f, 0.74f, 1, 1};

  // Enemy damage numbers.
  static void DrawText(const std::string& str, eng::Vec2 pos, TweenType type);
  // The hero's health and mana gains, in the template's green or in `tint` (a mana gain).
  static void DrawHeroAddHP(const std::string& str, eng::Vec2 pos, TweenType type,
                            std::optional<eng::Color> tint = std::nullopt);
  // The hero's damage.
  static void DrawHeroCostHP(const std::string& str, eng::Vec2 pos, TweenType type);
  // The common text tip, in the template's colour unless tinted; nothing is drawn while the
  // scene has no "Canvas/UI".
  static void Draw(const std::string& templatePath, const std::string& str, eng::Vec2 pos,
                   TweenType type, std::optional<eng::Color> tint = std::nullopt);
  // An image tip with the basic motions.
  static void DrawImage(const std::string& sprite, eng::Vec2 pos, TweenType type);
  // An image tip with the extended motions: ToUp also fades, ToJump hops a little, and
  // ToTarget flies to the target (without one it stays).
  static void DrawImage(const std::string& sprite, eng::Vec2 pos, TweenType type,
                        eng::Transform* target);

 private:
  static eng::GameObject* Create(const std::string& templatePath, eng::Transform& parent,
                                 eng::Vec2 pos);
  static void BasicMotion(eng::GameObject& tip, TweenType type);
  static void ExtendedMotion(eng::GameObject& tip, TweenType type, eng::Transform* target);
  static void PopUp(eng::GameObject& tip);
  static void RiseUp(eng::GameObject& tip);
  static void JumpTo(eng::GameObject& tip, float y, float power, float seconds);
  static void FadeOut(eng::GameObject& tip);
  static void FlyTo(eng::GameObject& tip, eng::Transform& target);
  static void RemoveLater(eng::GameObject& tip);
};

}  // namespace wf
