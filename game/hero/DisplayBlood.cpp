#include "game/hero/DisplayBlood.h"

#include "engine/tween/TweenShortcuts.h"
#include "engine/ui/Image.h"

namespace wf {

void DisplayBlood::Awake() {
  blood = gameObject().GetComponent<eng::Image>();
  if (blood) eng::TweenShortcuts::Fade(*blood, 0, kHideSeconds);
}

void DisplayBlood::Show() {
  if (!blood) return;
  // A new hit starts the flash over rather than fighting the one still running.
  if (flash_) flash_->Kill();
  auto flash = eng::TweenShortcuts::MakeSequence(gameObject());
  flash->Append(eng::TweenShortcuts::Fade(*blood, ToFade, duration))
      .AppendInterval(kHoldSeconds)
      .Append(eng::TweenShortcuts::Fade(*blood, 0, duration));
  flash_ = flash;
}

}  // namespace wf
