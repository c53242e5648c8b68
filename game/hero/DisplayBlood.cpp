#include "game/hero/DisplayBlood.h"

#include "engine/tween/TweenShortcuts.h"
#include "engine/ui/Image.h"
#include "game/common/GameFeel.h"

namespace wf {

void DisplayBlood::Awake() {
  blood = gameObject().GetComponent<eng::Image>();
  if (blood) eng::TweenShortcuts::Fade(*blood, 0, kHideSeconds);
}

void DisplayBlood::Show() {
  // The player's flash slider sets how red the screen goes; at 0 it stays clear.
  const float share = GameFeel::Flash();
  if (!blood || share <= 0) return;
  const float peak = ToFade * share;
  GameFeel::Log("flash", {{"target", "hero"}, {"alpha", GameFeel::Number(peak)}});
  // A new hit starts the flash over rather than fighting the one still running.
  if (flash_) flash_->Kill();
  auto flash = eng::TweenShortcuts::MakeSequence(gameObject());
  flash->Append(eng::TweenShortcuts::Fade(*blood, peak, duration))
      .AppendInterval(kHoldSeconds)
      .Append(eng::TweenShortcuts::Fade(*blood, 0, duration));
  flash_ = flash;
}

}  // namespace wf
