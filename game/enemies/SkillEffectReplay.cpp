/*
 * Remembers the local position on waking; each later enabling restores it and rebinds the animator
 * if there is one, while an enabling before waking does nothing.
 */
#include "game/enemies/SkillEffectReplay.h"

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace wf {

void SkillEffectReplay::Awake() {
  startLocal_ = transform().localPosition();
  awake_ = true;
}

void SkillEffectReplay::OnEnable() {
  if (!awake_) return;
  transform().setLocalPosition(startLocal_);
  if (auto* animator = gameObject().GetComponent<eng::Animator>()) animator->Rebind();
}

}  // namespace wf
