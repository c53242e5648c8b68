#pragma once

#include "engine/core/Component.h"
#include "engine/render/Renderer.h"

namespace wf {

// The label the game shows while in test mode, drawn the way the game draws it: an
// immediate-mode GuiLabel asked for every frame the object is active.
class TestModeLabel : public eng::Component {
 public:
  static constexpr const char* kText = "测试模式";
  static constexpr int kSize = 24;

  void setRect(const eng::ViewRect& rect) { rect_ = rect; }
  void LateUpdate() override;

 private:
  eng::ViewRect rect_{0, 0, 160, 32};
};

}  // namespace wf
