/*
 * Members are held through references that can go null: registering and unregistering drop the
 * dead entries, and reading skips them.
 */
#include "engine/ui/ToggleGroup.h"

#include <algorithm>

#include "engine/ui/Toggle.h"

namespace eng {

void ToggleGroup::Register(Toggle& toggle) {
  std::erase_if(toggles_, [](const Ref<Toggle>& t) { return !t; });
  if (std::find(toggles_.begin(), toggles_.end(), &toggle) == toggles_.end())
    toggles_.emplace_back(&toggle);
}

void ToggleGroup::Unregister(const Toggle& toggle) {
  std::erase_if(toggles_, [&](const Ref<Toggle>& t) { return !t || t.get() == &toggle; });
}

void ToggleGroup::NotifyToggleOn(const Toggle& toggle) {
  // The loop runs over a copied list, so a listener that changes the group's membership does not
  // disturb it. Turning a toggle off does not lead back here, because Set tells the group only
  // about turning on.
  for (Toggle* t : toggles()) {
    if (t != &toggle) t->setIsOn(false);
  }
}

bool ToggleGroup::AnyTogglesOn() const {
  for (Toggle* t : toggles()) {
    if (t->isOn()) return true;
  }
  return false;
}

std::vector<Toggle*> ToggleGroup::toggles() const {
  std::vector<Toggle*> out;
  for (const Ref<Toggle>& t : toggles_) {
    if (Toggle* p = t.get()) out.push_back(p);
  }
  return out;
}

}  // namespace eng
