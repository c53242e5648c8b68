#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/tween/Tween.h"

namespace eng {
class Image;
}

namespace wf {

// The red flash over the whole screen when the hero is hit, on the HUD object
// "Canvas/UI/DisplayBlood": it fades in to ToFade, holds a moment and fades out again.
class DisplayBlood : public eng::Component {
 public:
  // A red image over the whole screen; put it under "Canvas/UI" as "DisplayBlood".
  static constexpr const char* kTemplate = "Prefabs/UI/DisplayBlood";
  static constexpr float kHideSeconds = 0.01f;
  static constexpr float kHoldSeconds = 0.1f;

  // Takes its image and hides it.
  void Awake() override;
  void Show();

  eng::Ref<eng::Image> blood;
  float ToFade = 0.2f;    // peak opacity
  float duration = 0.2f;  // seconds of each fade

 private:
  eng::TweenPtr flash_;
};

}  // namespace wf
