#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Multicast.h"
#include "engine/core/Ref.h"

namespace eng {
class SpriteRenderer;
}

namespace wf {

// Plays a sprite sequence on a world sprite, one frame at most per physics step, and removes
// its object (or its parent) once the last frame shows: sparks, blasts, puffs.
class QuilmAnimation : public eng::Component {
 public:
  QuilmAnimation();

  void FixedUpdate() override;

  // Advances the sequence by one physics step at `speed` frames per second.
  void Play(const std::vector<std::string>& frames, float frameSpeed);
  void Stop() { isStop = true; }
  void OnStart() { isStop = false; }
  void DestroyThis();

  eng::Ref<eng::SpriteRenderer> sr;
  int index = 0;
  // Physics steps to spend on the last frame before the object is removed.
  int loop = 1;
  std::vector<std::string> sprites;  // sprite names
  float speed = 10;
  bool useDestroy = true;
  bool useDeatroyParent = false;
  bool isStop = false;
  eng::Multicast<> OnComepele;  // fired on every step that shows the last frame

 private:
  bool OnLastFrame() const;

  float timer = 0;
};

}  // namespace wf
