#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace eng {
class Image;
}

namespace wf {

// Plays a sprite sequence on a UI image once per frame; with isUpdate it counts 0.02 s a frame,
// so it keeps playing while the game is paused or slowed.
class UIQuilmAnimation : public eng::Component {
 public:
  static constexpr float kUnscaledFrameStep = 0.02f;

  UIQuilmAnimation();

  void Update() override;

  void Play(const std::vector<std::string>& frames, float frameSpeed);
  void Stop() { isStop = true; }
  void StartPlay() { isStop = false; }

  eng::Ref<eng::Image> UIAniamtionImage;
  int index = 0;
  // Frames to spend on the last picture before the object is removed.
  int loop = 1;
  bool isUpdate = false;
  bool setNativeSize = true;
  std::vector<std::string> sprites;  // sprite names
  float speed = 10;
  bool useDestroy = false;
  bool useDeatroyParent = false;
  bool isStop = false;

 private:
  bool OnLastFrame() const;

  float timer = 0;
};

}  // namespace wf
