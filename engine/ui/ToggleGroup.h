#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace eng {

class Toggle;

// Toggles of which at most one is on (radio buttons).
class ToggleGroup : public Component {
 public:
  bool allowSwitchOff() const { return allowSwitchOff_; }
  void setAllowSwitchOff(bool allow) { allowSwitchOff_ = allow; }

  // Called by Toggle::setGroup.
  void Register(Toggle& toggle);
  void Unregister(const Toggle& toggle);
  // Turns every other toggle of the group off (with their listeners called).
  void NotifyToggleOn(const Toggle& toggle);
  bool AnyTogglesOn() const;
  std::vector<Toggle*> toggles() const;

 private:
  bool allowSwitchOff_ = false;
  std::vector<Ref<Toggle>> toggles_;
};

}  // namespace eng
