#pragma once

#include <functional>

#include "engine/ui/Selectable.h"

namespace wf {

// A button that acts while it is held rather than when it is clicked: the press calls onPress,
// the release and the pointer leaving it call onRelease (the attribute page's plus buttons,
// which buy again while held). It shades like any button and does nothing while it cannot be
// used.
class PressHoldButton : public eng::Selectable {
 public:
  std::function<void()> onPress;
  std::function<void()> onRelease;

  void OnPointerDown(const eng::PointerEventData& data) override;
  void OnPointerUp(const eng::PointerEventData& data) override;
  void OnPointerExit(const eng::PointerEventData& data) override;

 private:
  void Release();

  bool held_ = false;
};

}  // namespace wf
