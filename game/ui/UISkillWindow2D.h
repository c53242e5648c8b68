#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace wf {

// The skill page of the knapsack: one entry per bought skill, each with its load button. The
// bought skills of the level's start come first, in catalogue order, as the shop is built;
// each purchase adds its entry at the end. Entries are never removed.
class UISkillWindow2D : public eng::Component {
 public:
  static constexpr const char* kEntryTemplate = "Prefabs/UI/SkillItem";

  static UISkillWindow2D* Instance() { return instance_.get(); }

  void Awake() override;
  void Start() override { ShowHint(); }

  void AddSkillToWindow(int skillId);
  // Called when the page is opened; there is nothing to refresh.
  void ResetWindow() {}
  // The entries on the page now.
  int EntryCount() const;

  std::string skillItem = kEntryTemplate;
  eng::ObjectRef rect;  // the entries' parent, which lines them up
  // Shown while the page has no entry: where skills come from.
  eng::ObjectRef emptyHint;

 private:
  void ShowHint();

  static inline eng::Ref<UISkillWindow2D> instance_;
};

}  // namespace wf
