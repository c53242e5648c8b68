#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace eng {
class Image;
}

namespace wf {

// Keeps a picture (Feng running) at the leading edge of a filling bar: its x goes from `fromX`
// to `toX` (local canvas pixels) as the bar fills from 0 to 1.
class LoadingRunner : public eng::Component {
 public:
  void Update() override;

  eng::Ref<eng::Image> bar;
  float fromX = 0;
  float toX = 0;
};

}  // namespace wf
