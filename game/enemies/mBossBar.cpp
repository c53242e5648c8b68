/*
 * Drives the boss bar's images from outside calls: ShowBar picks the portrait and plays the
 * entrance, SetValue moves the two fills. Awake looks up only those image references not already
 * set, and parts that are missing are skipped at each use.
 */
#include "game/enemies/mBossBar.h"

#include "engine/core/Transform.h"
#include "engine/tween/TweenHolder.h"
#include "engine/tween/TweenShortcuts.h"
#include "engine/ui/Image.h"

namespace wf {

void mBossBar::Awake() {
  _Instance = this;
  if (!_icon) _icon = ChildImage(kIconChild);
  if (!hp) hp = ChildImage(kTrailChild);
  if (!hp_real) hp_real = ChildImage(kRealChild);
  if (!fireGameObject) {
    if (eng::Transform* fire = transform().Find(kFireChild)) fireGameObject = &fire->gameObject();
  }
  tweenBoss = gameObject().GetComponent<eng::TweenHolder>();
  if (fireGameObject) fireGameObject->SetActive(false);
}

eng::Image* mBossBar::ChildImage(const char* name) const {
  eng::Transform* child = transform().Find(name);
  return child ? child->gameObject().GetComponent<eng::Image>() : nullptr;
}

int mBossBar::PortraitSlot(int enemyId) {
  switch (enemyId) {
    case 2002:
      return 1;
    case 2003:
      return 2;
    case 2004:
      return 3;
    // 2001 lands here too and gets slot 0, so the result stays within the four entries of
    // bossSprite.
    default:
      return 0;
  }
}

void mBossBar::ShowBar(int enemyId) {
  if (_icon) _icon->SetSpriteName(bossSprite[static_cast<size_t>(PortraitSlot(enemyId))]);
  if (tweenBoss) tweenBoss->PlayForward();
}

void mBossBar::SetValue(int hpValue, float startHp) {
  // Zero starting health would divide by zero.
  if (startHp == 0) return;
  const float fill = static_cast<float>(hpValue) / startHp;
  if (hp_real) hp_real->SetFillAmount(fill);
  // 30 of 120 health gives 0.25: hp_real jumps there at once, hp waits 0.3 seconds and takes
  // another 0.3 to arrive.
  if (hp) eng::TweenShortcuts::FillAmount(*hp, fill, kTrailSeconds)->SetDelay(kTrailDelay);
}

void mBossBar::IsAngly() {
  if (fireGameObject) fireGameObject->SetActive(true);
}

}  // namespace wf
