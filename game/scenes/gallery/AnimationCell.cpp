/*
 * Plays an animation in a gallery cell and keeps its caption in step with the Animator's current
 * state. Cycle has to be called before Start, which reads cycle_ to choose between the cycling
 * parameter and the single state in state_.
 */
#include "game/scenes/gallery/AnimationCell.h"

#include "engine/anim/Animator.h"
#include "engine/core/Fault.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"

namespace wf {

void AnimationCell::Cycle(eng::Text* caption, std::string label) {
  cycle_ = true;
  caption_ = caption;
  label_ = std::move(label);
}

eng::Animator& AnimationCell::animator() {
  eng::Animator* a = gameObject().GetComponent<eng::Animator>();
  // A missing Animator raises a fault that names the cell.
  if (!a) throw eng::Fault("gallery animation cell '" + gameObject().name() + "' has no Animator");
  return *a;
}

void AnimationCell::Start() {
  if (cycle_) {
    animator().SetBool(kCycleParameter, true);
  } else if (!state_.empty()) {
    animator().Play(state_);
  }
}

void AnimationCell::LateUpdate() {
  eng::Text* caption = caption_.get();
  if (!caption) return;
  const std::string& state = animator().GetCurrentStateName();
  // The caption is rebuilt only when the state name changes, not on each frame.
  if (state == shown_) return;
  shown_ = state;
  caption->setText("<b>" + label_ + "</b>  <color=#9A3B1C>" + state + "</color>");
}

}  // namespace wf
