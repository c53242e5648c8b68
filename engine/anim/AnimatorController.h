#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/AnimationClip.h"

namespace eng {

enum class AnimParamType { Int, Bool, Trigger };

struct AnimParam {
  std::string name;
  AnimParamType type = AnimParamType::Int;
  int defaultValue = 0;  // bools and triggers hold 0 or 1
};

// One test of a transition on one parameter's value.
struct AnimCondition {
  enum class Op { Equals, NotEqual, Greater, Less, IsTrue, IsFalse, TriggerSet };
  int param = 0;  // index into the controller's parameters
  Op op = Op::IsTrue;
  int value = 0;

  bool Holds(int current) const {
    switch (op) {
      case Op::Equals:
        return current == value;
      case Op::NotEqual:
        return current != value;
      case Op::Greater:
        return current > value;
      case Op::Less:
        return current < value;
      case Op::IsTrue:
      case Op::TriggerSet:
        return current != 0;
      case Op::IsFalse:
        return current == 0;
    }
    return false;
  }
};

struct AnimTransition {
  int from = -1;  // a state index, or kAnyState
  int to = 0;
  std::vector<AnimCondition> conditions;  // all must hold
  bool hasExitTime = false;
  double exitTime = 1;  // normalised time of the source state
  // Only for transitions from any state: whether it may restart the state it leads to.
  bool canTransitionToSelf = false;
};

struct AnimState {
  std::string name;
  std::string tag;
  std::shared_ptr<const AnimationClip> clip;  // never null: an empty state has an empty clip
  float speed = 1;
  std::vector<int> transitions;  // indices of the transitions leaving this state, in order
};

// A state machine read from an animator file under resources/anim/ (see the README there):
// parameters, states with their clips, and transitions. Shared read-only by every animator
// that uses the same file.
class AnimatorController {
 public:
  static constexpr int kAnyState = -1;

  // The controller of a resource path ("anim/hero"), read once and cached. A missing or
  // malformed file is a logged error and gives nullptr (also cached, so it is logged once).
  static std::shared_ptr<const AnimatorController> Load(const std::string& path);
  // Forgets every cached controller (tests that rewrite files).
  static void ClearCache();

  int FindParam(std::string_view name) const;
  int FindState(std::string_view name) const;

  std::string path;
  std::vector<AnimParam> params;
  std::vector<AnimState> states;
  std::vector<AnimTransition> transitions;
  std::vector<int> anyStateTransitions;  // indices into transitions, in order
  int defaultState = 0;
};

}  // namespace eng
