#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace eng {
class Text;
}

namespace wf {

// One measured value of the win panel: its number, the highlight shown when its target was
// met, and beside the number the target itself with a word that says met or missed (players
// ask what a grade needs). The result screen fills it in; it does nothing of its own.
class UIResultItem : public eng::Component {
 public:
  enum class ResultItemType { Combo = 0, Time = 1, HP = 2 };

  ResultItemType itemType = ResultItemType::Combo;
  eng::ObjectRef flame;         // shown when the target was met
  eng::Ref<eng::Text> myValue;  // the measured value
  eng::Ref<eng::Text> target;   // "of 12", "of 45 s", "80 % of 50 %"
  eng::Ref<eng::Text> verdict;  // "met" or "missed"
};

}  // namespace wf
