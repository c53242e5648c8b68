#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace eng {
class Image;
}

namespace wf {

class UILevel;

// One stage of the level select: its level buttons in display order and its head icon.
class UIStage : public eng::Component {
 public:
  void SetHeadIcon(const std::string& sprite);

  std::vector<eng::Ref<UILevel>> levels;
  eng::Ref<eng::Image> headIcon;
};

}  // namespace wf
