/*
 * Each physics step advances the sprite sequence, shows the current frame and, once the last one
 * is reached, runs the removals and raises the completion event.
 */
#include "game/actors/QuilmAnimation.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/render/SpriteRenderer.h"
#include "game/actors/FrameClock.h"

namespace wf {

QuilmAnimation::QuilmAnimation() {
  RegisterMethod("Stop", [this] { Stop(); });
  RegisterMethod("OnStart", [this] { OnStart(); });
  RegisterMethod("DestroyThis", [this] { DestroyThis(); });
}

void QuilmAnimation::Play(const std::vector<std::string>& frames, float frameSpeed) {
  if (isStop) return;
  // FixedUpdate passes the sprites member itself, so the address test spares copying the list onto
  // itself every step.
  if (&frames != &sprites) sprites = frames;
  if (sprites.empty()) return;
  FrameClock::Advance(timer, index, static_cast<int>(sprites.size()), frameSpeed,
                      eng::Time::fixedDeltaTime());
  sr->SetSpriteName(sprites[index]);
}

bool QuilmAnimation::OnLastFrame() const {
  return !sprites.empty() && index == static_cast<int>(sprites.size()) - 1;
}

void QuilmAnimation::FixedUpdate() {
  Play(sprites, speed);
  if (!OnLastFrame()) return;
  // With loop at 3 the object goes on the third step that finds the last frame, so loop has to
  // start at 1 or more. Stop holds only Play: this countdown goes on.
  if (useDestroy && --loop == 0) DestroyThis();
  if (useDeatroyParent) {
    if (eng::Transform* parent = transform().parent())
      gameObject().world().Destroy(parent->gameObject());
  }
  OnComepele.Raise(this, "OnComepele");
}

void QuilmAnimation::DestroyThis() {
  gameObject().world().Destroy(gameObject());
}

}  // namespace wf
