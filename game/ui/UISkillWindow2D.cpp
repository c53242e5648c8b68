/*
 * Adds bought skills to the page: an id is looked up in the catalogue, an entry is made under the
 * list, named, filled and scaled, and the hint is then shown or hidden by a fresh count. An
 * unknown id or a missing list throws before anything is created, so such a call leaves the page
 * as it was.
 */
#include "game/ui/UISkillWindow2D.h"

#include <string>

#include "engine/core/Fault.h"
#include "engine/core/Prefabs.h"
#include "engine/core/Transform.h"
#include "game/ui/SkillManager2D.h"
#include "game/ui/UISkillItem2D.h"

namespace wf {

void UISkillWindow2D::Awake() {
  instance_ = this;
}

void UISkillWindow2D::AddSkillToWindow(int skillId) {
  SkillManager2D* catalogue = SkillManager2D::Instance();
  auto record = catalogue ? catalogue->GetSkillInfoById(skillId) : std::nullopt;
  if (!record) throw eng::Fault("skill " + std::to_string(skillId) + " is not in the catalogue");
  if (!rect) throw eng::Fault("the skill page has no list for its entries");
  eng::GameObject& entry = eng::Prefabs::Instantiate(skillItem, {}, {}, &rect->transform());
  entry.setName(entry.name() + std::to_string(skillId));  // "SkillItem2001"
  entry.transform().setLocalPosition({0, 0, 0});
  entry.RequireComponent<UISkillItem2D>().SetSkillInfo(*record);
  entry.transform().setLocalScale(eng::Vec3::One());
  ShowHint();
}

int UISkillWindow2D::EntryCount() const {
  if (!rect) return 0;
  int count = 0;
  for (eng::Transform* child : rect->transform().children()) {
    // Other objects under the list are not counted, so they do not hide the hint.
    if (child->gameObject().GetComponent<UISkillItem2D>()) ++count;
  }
  return count;
}

void UISkillWindow2D::ShowHint() {
  if (emptyHint) emptyHint->SetActive(EntryCount() == 0);
}

}  // namespace wf
