#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace eng {
class Animator;
class Text;
}  // namespace eng

namespace wf {

// One fighter of the animations pages, played by the Animator on the same object through a
// gallery controller (anim/gallery_cycle_<who>): either one state looping for ever, or every
// state in turn with a caption that names the one playing.
class AnimationCell : public eng::Component {
 public:
  static constexpr const char* kCycleParameter = "cycle";

  // Loops `state` for ever.
  void Loop(std::string state) { state_ = std::move(state); }
  // Plays every state in turn; the caption, when given, shows "<label>: <state>".
  void Cycle(eng::Text* caption, std::string label);

  void Start() override;
  void LateUpdate() override;

 private:
  eng::Animator& animator();

  std::string state_;
  bool cycle_ = false;
  eng::Ref<eng::Text> caption_;
  std::string label_;
  std::string shown_;
};

}  // namespace wf
