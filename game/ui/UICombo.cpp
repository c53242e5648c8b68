/*
 * Counts hits in a chain and drives the counter's number and pop. AddCombo restarts the clock and
 * raises the count, Update runs the clock while isHit holds, and EndChain stores a new longest
 * chain before clearing the state.
 */
#include "game/ui/UICombo.h"

#include <iterator>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/tween/TweenHolder.h"
#include "engine/ui/Text.h"

namespace wf {
namespace {

struct Tier {
  int from;  // hits
  eng::Color color;
};

// The number warms up as the chain grows: parchment white, gold, orange, then red.
constexpr Tier kTiers[] = {
    {20, {1, 0.25f, 0.18f, 1}},
    {10, {1, 0.55f, 0.15f, 1}},
    {5, {1, 0.84f, 0.3f, 1}},
    {0, {0.98f, 0.95f, 0.86f, 1}},
};

// Tiers run from highest to lowest and the first match wins: 12 hits fail 20, meet 10 and give
// orange.
eng::Color TierColor(int hits) {
  for (const Tier& tier : kTiers) {
    if (hits >= tier.from) return tier.color;
  }
  return kTiers[std::size(kTiers) - 1].color;
}

}  // namespace

void UICombo::Awake() {
  InitInstance();
  hitTween = gameObject().GetComponent<eng::TweenHolder>();
  if (eng::Transform* count = transform().Find(kCountChild)) {
    _countText = count->gameObject().GetComponent<eng::Text>();
  }
  transform().setLocalScale({0, 0, 0});
}

void UICombo::AddCombo() {
  isHit = true;
  hitTimer = 0;
  ++hitCount;
  // From the start again, so every hit pops the counter anew.
  if (hitTween) hitTween->Restart();
  ShowCount();
}

void UICombo::Update() {
  if (!isHit) return;
  hitTimer += eng::Time::deltaTime();
  if (hitTimer > kChainSeconds) EndChain();
}

void UICombo::EndChain() {
  if (hitTween) hitTween->PlayBackwards();
  if (hitCount > maxCombo) maxCombo = hitCount;
  isHit = false;
  hitTimer = 0;
  // The text is not refreshed here, so the old number stays while the counter shrinks.
  hitCount = 0;
}

int UICombo::GetMaxCombo() {
  // Includes a chain still running, without ending it: with 8 stored and 11 running, 11 is stored
  // and returned.
  if (hitCount > maxCombo) maxCombo = hitCount;
  return maxCombo;
}

void UICombo::ShowCount() {
  if (!_countText) return;
  _countText->setText(std::to_string(hitCount));
  _countText->SetColor(TierColor(hitCount));
}

}  // namespace wf
