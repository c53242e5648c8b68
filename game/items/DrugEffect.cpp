#include "game/items/DrugEffect.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/TweenShortcuts.h"

namespace wf {

void DrugEffect::Start() {
  eng::Transform& t = transform();
  sq = eng::TweenShortcuts::MakeSequence(gameObject());
  // The rise is measured from the effect's world height, as the effect is placed on the hero.
  sq->Append(eng::TweenShortcuts::LocalMoveY(t, t.position().y + kRise, kSeconds));
  if (auto* sprite = gameObject().GetComponent<eng::SpriteRenderer>()) {
    sq->Join(eng::TweenShortcuts::Fade(*sprite, kEndAlpha, kSeconds));
  }
  gameObject().world().Destroy(gameObject(), kSeconds);
}

}  // namespace wf
