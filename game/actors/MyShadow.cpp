/*
 * Moves a shadow along x at a fixed floor y and returns it to its starting local place;
 * SetOrignalPos must precede SetPosOnFly, which reuses the y it recorded.
 */
#include "game/actors/MyShadow.h"

#include "engine/core/Transform.h"

namespace wf {

void MyShadow::Start() {
  mTransform = &transform();
  startPos = mTransform->localPosition();
}

void MyShadow::SetOrignalPos() {
  orignalPos = transform().position().xy();
}

void MyShadow::SetPosOnFly(float posX) {
  transform().setPosition({posX, orignalPos.y, 0});
}

void MyShadow::ResetPos() {
  transform().setLocalPosition(startPos);
}

void MyShadow::SetPos(eng::Vec2 pos) {
  transform().setPosition({pos.x, pos.y, 0});
}

}  // namespace wf
