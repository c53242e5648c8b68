// The fight-start call of the play scene: the banner "Canvas/UI/fightGameObject/fightStart"
// (FIGHT!), resting at scale 0, that pops up and away once, and the "FightHelper" that plays it
// when the level first runs, after a challenge boss or the course. The helper comes after the
// level controller, so the controller has started the boss presenter when the helper first looks.

#include "engine/core/GameObject.h"
#include "engine/tween/TweenHolder.h"
#include "engine/ui/Image.h"
#include "game/common/PlayHud.h"
#include "game/common/PlayParts.h"
#include "game/ui/FightHelper.h"
#include "game/ui/SceneUi.h"

namespace wf {
namespace {

constexpr const char* kBanner = "fightStart";
constexpr const char* kBannerPath = "UI/fightGameObject/fightStart";
// It grows with an overshoot and shrinks back the same way.
constexpr float kPopSeconds = 0.7f;

void BuildBanner() {
  eng::Transform& fight = PlayHud::Require(PlayHud::kFightPath).transform();
  eng::Image& banner = SceneUi::Picture(kBanner, fight, {{0.5f, 0.5f}, {0, 70}, {392, 140}},
                                        "Sprites/UI/fight_banner");
  banner.setRaycastTarget(false);
  banner.gameObject().AddComponent<eng::TweenHolder>(
      eng::TweenHolder::Description::ScaleTo({1, 1, 1}, kPopSeconds)
          .FromVector({0, 0, 0})
          .WithEase(eng::Ease::OutBack)
          .WithLoops(2, eng::LoopType::Yoyo)
          .Unscaled());
}

void BuildHelper() {
  auto& helper = eng::GameObject::Create("FightHelper").AddComponent<FightHelper>();
  if (eng::GameObject* banner = PlayHud::Find(kBannerPath))
    helper.tween = banner->GetComponent<eng::TweenHolder>();
}

const bool registered = [] {
  PlayParts::Register(PlayPart::FightStartBanner, "fight-start banner", BuildBanner);
  PlayParts::Register(PlayPart::FightStart, "fight-start call", BuildHelper);
  return true;
}();

}  // namespace
}  // namespace wf
