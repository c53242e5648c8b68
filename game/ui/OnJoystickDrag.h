#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace eng {
class Image;
class VirtualJoystick;
}  // namespace eng

namespace wf {

// The joystick's look while it is held: on the stick's object, it swaps the thumb's picture,
// resizes thumb and base and tints the base while a touch holds the stick, and puts them back
// (to the sizes and colour measured at creation) when the touch ends.
class OnJoystickDrag : public eng::Component {
 public:
  // Measures the base's width, the thumb's height and the base's colour.
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

  void OnDragStart();
  void OnDragEnd();

  eng::Ref<eng::VirtualJoystick> myJoystick;
  eng::Ref<eng::Image> thumb;
  eng::Ref<eng::Image> backGround;
  float orignalBackGroundSize = 0;
  float orignalThumbSize = 0;
  eng::Color orignalColor = eng::Color::White();
  float BackGroundSizeOnDrag = 120;
  float ThumbSizeOnDrag = 50;
  eng::Color colorOnDrag{1.0f, 0.86f, 0.6f, 1};
  std::string thumbOnDrag = "Sprites/UI/joystick_thumb_on";
  std::string thumbOnDragEnd = "Sprites/UI/joystick_thumb";

 private:
  int startListener_ = 0;
  int endListener_ = 0;
};

}  // namespace wf
