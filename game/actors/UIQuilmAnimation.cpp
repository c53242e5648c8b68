/*
 * Drives a UI image through a sprite sequence from Update, then handles the removal of the object
 * or its parent while the last picture is up.
 */
#include "game/actors/UIQuilmAnimation.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/ui/Image.h"
#include "game/actors/FrameClock.h"

namespace wf {

UIQuilmAnimation::UIQuilmAnimation() {
  RegisterMethod("Stop", [this] { Stop(); });
  RegisterMethod("StartPlay", [this] { StartPlay(); });
}

void UIQuilmAnimation::Play(const std::vector<std::string>& frames, float frameSpeed) {
  if (isStop) return;
  if (&frames != &sprites) sprites = frames;
  if (sprites.empty()) return;
  // The fixed step ignores the engine's delta time, so playback follows the update rate: 50
  // updates count as one second, 100 as two.
  float dt = isUpdate ? kUnscaledFrameStep : eng::Time::deltaTime();
  FrameClock::Advance(timer, index, static_cast<int>(sprites.size()), frameSpeed, dt);
  UIAniamtionImage->SetSpriteName(sprites[index]);
  if (setNativeSize) UIAniamtionImage->SetNativeSize();
}

bool UIQuilmAnimation::OnLastFrame() const {
  return !sprites.empty() && index == static_cast<int>(sprites.size()) - 1;
}

void UIQuilmAnimation::Update() {
  Play(sprites, speed);
  if (!OnLastFrame()) return;
  if (useDestroy && --loop == 0) gameObject().world().Destroy(gameObject());
  // The parent goes on the first update that finds the last picture, without waiting for loop to
  // run down.
  if (useDeatroyParent) {
    if (eng::Transform* parent = transform().parent())
      gameObject().world().Destroy(parent->gameObject());
  }
}

}  // namespace wf
