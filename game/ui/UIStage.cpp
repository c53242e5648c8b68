/*
 * Passes a sprite name on to the head icon, if one is set.
 */
#include "game/ui/UIStage.h"

#include "engine/ui/Image.h"

namespace wf {

void UIStage::SetHeadIcon(const std::string& sprite) {
  if (headIcon) headIcon->SetSpriteName(sprite);
}

}  // namespace wf
